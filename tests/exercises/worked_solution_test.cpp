// Worked solutions against examples written out by hand in the method of
// the lesson that teaches each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/solution_drawing.h"
#include "exercises/worked_solution.h"
#include "exercises/wrapped_text.h"
#include "gfx/cp437.h"
#include "tests/support/program_fonts.h"
#include "tests/support/started_app.h"

namespace exercises {
namespace {

// A line as the pupil reads it: table cells joined by one blank.
std::string readable(const SolutionLine& line) {
    // Works on a copy, so the solution keeps its tabs, and the examples below can be written with
    // plain blanks.
    std::string s = line.text;
    std::replace(s.begin(), s.end(), '\t', ' ');
    return s;
}

// The task gets its data and nothing else: the answer's value stays at its default, so the
// expected lines have to follow from the data alone.
std::vector<std::string> linesOf(const TaskData& d) {
    std::vector<std::string> lines;
    for (const SolutionLine& line : workedSolution(Task{.data = d}).lines)
        lines.push_back(readable(line));
    return lines;
}

// `expected` stands among the lines in this order (other lines may come between).
void expectInOrder(const std::vector<std::string>& lines,
                   const std::vector<std::string>& expected) {
    // The position only moves forward. That is what checks the order, and it makes a line expected
    // twice, like "-111" in 91 : 7, match two different lines.
    auto at = lines.begin();
    for (const std::string& e : expected) {
        at = std::find(at, lines.end(), e);
        // A failed ASSERT returns from this helper, not from the calling test, so the next example
        // still runs. It also keeps the increment below from stepping past end().
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << e;
        ++at;
    }
}

// The name says what the example is there to show and appears in the failure messages. The lines
// are a selection in order, not the whole solution.
struct Example {
    const char* name;
    TaskData data;
    std::vector<std::string> lines;
};

// For a Gray task .a is the number and not the Gray word: 2 in 4 places has the Gray word 2 XOR 1
// = 3, or 0011, and the solution leads back to 0010. In the subtraction, -50 is 11001110; inverted
// and plus 1 it is 00110010 = 50, and 20 + 50 = 70 is 01000110. In the sine example sample 3 lies
// two steps of 22 pixels after t = 0, and 44 pixels at 2 degrees each make 88 degrees.
const Example kExamples[] = {
    {"1765 by the falling powers of two, as lesson 2's worksheet",
     {.variant = Variant::DecimalToDual, .a = 1765},
     {"1765 : 1024 = 1 Rest 741", "741 : 512 = 1 Rest 229", "229 : 256 = 0 Rest 229",
      "229 : 128 = 1 Rest 101", "101 : 64 = 1 Rest 37", "37 : 32 = 1 Rest 5", "5 : 16 = 0 Rest 5",
      "5 : 8 = 0 Rest 5", "5 : 4 = 1 Rest 1", "1 : 2 = 0 Rest 1", "1 : 1 = 1 Rest 0",
      "1765 = 11011100101 (dual)"}},
    {"5 starts at 4, the largest power not above it",
     {.variant = Variant::DecimalToDual, .a = 5},
     {"5 : 4 = 1 Rest 1", "1 : 2 = 0 Rest 1", "1 : 1 = 1 Rest 0", "5 = 101 (dual)"}},
    {"0", {.variant = Variant::DecimalToDual, .a = 0}, {"0 : 1 = 0 Rest 0", "0 = 0 (dual)"}},
    {"205 by division by 16, as lesson 3",
     {.variant = Variant::DecimalToHex, .a = 205},
     {"205 : 16 = 12 Rest 13 = D", "12 : 16 = 0 Rest 12 = C", "Die Reste von unten nach oben: C D",
      "205 = CD (hex)"}},
    {"a remainder up to 9 is its own hex digit",
     {.variant = Variant::DecimalToHex, .a = 2019},
     {"2019 : 16 = 126 Rest 3", "126 : 16 = 7 Rest 14 = E", "7 : 16 = 0 Rest 7",
      "Die Reste von unten nach oben: 7 E 3", "2019 = 7E3 (hex)"}},
    {"70F8 with every product and the sum",
     {.variant = Variant::HexToDecimal, .a = 0x70F8},
     {"70F8 (hex) = 7 * 4096 + 0 * 256 + 15 * 16 + 8 * 1", "= 28672 + 0 + 240 + 8",
      "70F8 (hex) = 28920"}},
    {"91 : 7 as lesson 5's example 1",
     {.variant = Variant::Divide, .a = 91, .b = 7},
     {"1011011 : 111 = 1101", "-111", "----", "1000", "-111", "----", "00111", "-111", "-----",
      "000", "Probe: 91 : 7 = 13 Rest 0", "1101 R 0"}},
    {"a dividend smaller than the divisor",
     {.variant = Variant::Divide, .a = 7, .b = 15},
     {"111 : 1111 = 0", "111 < 1111: der Quotient ist 0, der Rest 111", "0 R 111"}},
    {"a 14-bit Gray word with all 13 steps and no ellipsis",
     {.variant = Variant::GrayToDual, .a = 9999, .width = 14},
     {"Gray: 11010010001000",
      std::string(
          "1. Bit übernehmen: 1, 1 XOR 1 = 0, 0 XOR 0 = 0, 0 XOR 1 = 1, 1 XOR 0 = 1, 1 XOR 0 = 1, "
          "1 XOR 1 = 0, 0 XOR 0 = 0, 0 XOR 0 = 0, 0 XOR 0 = 0, 0 XOR 1 = 1, 1 XOR 0 = 1, "
          "1 XOR 0 = 1, 1 XOR 0 = 1"_cp),
      "Dual: 10011100001111", "Gray 11010010001000 = 10011100001111 (dual)"}},
    {"the dual word keeps the leading zeros of the boxes",
     {.variant = Variant::GrayToDual, .a = 2, .width = 4},
     {"Dual: 0010", "Gray 0011 = 0010 (dual)"}},
    {"a - b names b inverted",
     {.variant = Variant::Subtract, .a = 20, .b = -50, .width = 8, .isSigned = true},
     {"a - b = a + (-b); b = 11001110, b invertiert = 00110001, plus 1: -b = 00110010",
      "Probe: 20 - (-50) = 70", "01000110"}},
    {"-8 in 4 bit has no positive twin",
     {.variant = Variant::ValueToWord, .a = -8, .width = 4},
     {"-8 = -2^3: das kleinste Wort, nur das Vorzeichenbit ist 1, sein Gewicht ist -8.",
      std::string(
          "+8 gibt es in 4 Bit nicht (höchstens +7): Dieses Wort hat keinen positiven Zwilling."_cp),
      "-8 = 1000"}},
    {"-6 in 4 bit: magnitude, inverted, plus 1",
     {.variant = Variant::ValueToWord, .a = -6, .width = 4},
     {"Betrag 6 = 0110", "invertiert: 1001", "plus 1: 1010", "-6 = 1010"}},
    {"lesson 9's sine at sample 3, with the time's unit and step",
     {.variant = Variant::SineToWord,
      .b = 15,
      .width = 5,
      .amplitude = 30,
      .phasePerPixel = 2.0f,
      .sample = 3},
     {"Die Abtastzeitpunkte folgen im Abstand von 22 Pixeln der Zeitachse, der erste bei t = 0.",
      "Abtastzeitpunkt 3: t = 22 Pixel * (3 - 1) = 44 Pixel",
      "15,0 V * sin(2,0 Grad je Pixel * 44 Pixel) = 15,0 V * sin(88,0 Grad) = 14,99 V, gerundet "
      "15 V",
      "Codewort 01111"}},
};

TEST(WorkedSolution, FollowsTheLessonsMethod) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        expectInOrder(linesOf(e.data), e.lines);
    }
}

// Lesson 5 brings each place down under itself: a row ends under the last
// place of the dividend it has taken.
TEST(WorkedSolution, DivisionRowsStandUnderTheirPlaces) {
    // Uses the raw lines and not linesOf, which would drop the style and the shift.
    const WorkedSolution w =
        workedSolution(Task{.data = {.variant = Variant::Divide, .a = 91, .b = 7}});
    std::vector<std::pair<std::string, int>> digitRows;
    // Leaves out running text and the result, so that only the rows of the written division are
    // compared.
    for (const SolutionLine& line : w.lines)
        if (line.style != SolutionLine::Style::Text && line.style != SolutionLine::Style::Result)
            digitRows.emplace_back(line.text, line.shift);
    // 1011011 : 111 = 1101 ends its dividend on the common column.
    const std::vector<std::pair<std::string, int>> expected{{"1011011 : 111 = 1101", -13},
                                                            {"-111", 3},
                                                            {"----", 3},
                                                            {"1000", 2},
                                                            {"-111", 2},
                                                            {"----", 2},
                                                            {"00111", 0},
                                                            {"-111", 0},
                                                            {"-----", 0},
                                                            {"000", 0}};
    // A shift counts the columns from a row's end to the common column. The first row is -13
    // because " : 111 = 1101" sticks out by 13 characters. 1011 takes four of the seven places, so
    // its -111 stands 3 from the end; bringing down one more gives 1000 at 2, and the last two
    // places together give 00111 at 0. Comparing the whole vectors also catches a row too many or
    // too few.
    EXPECT_EQ(digitRows, expected);
}

// The headings say what the lines below them do.
TEST(WorkedSolution, HeadingsFitTheirTask) {
    // The heading is taken from the same solution as the lines, so a change of method that leaves
    // the heading behind shows up here.
    const auto heading = [](const TaskData& d) { return workedSolution(Task{.data = d}).heading; };
    // 6 is written directly as a dual number, so a heading that speaks of inverting would be
    // wrong; for -6 the next check demands it.
    EXPECT_EQ(heading({.variant = Variant::ValueToWord, .a = 6, .width = 4}).find("invertieren"),
              std::string::npos);
    EXPECT_NE(heading({.variant = Variant::ValueToWord, .a = -6, .width = 4}).find("invertieren"),
              std::string::npos);
    // -128 has no positive counterpart in 8 bits, so its heading names the power -2^7 instead of
    // starting from a magnitude.
    EXPECT_NE(heading({.variant = Variant::ValueToWord, .a = -128, .width = 8}).find("-2^7"),
              std::string::npos);
    // Lesson 5 writes a row of zeros for a 0 of the multiplier: the heading says so.
    const std::string multiply = heading({.variant = Variant::Multiply, .a = 15, .b = 5});
    EXPECT_NE(multiply.find("bei 0 lauter Nullen"), std::string::npos);
    // 5 is 101, and its middle 0 gives a row of four zeros, as wide as 15 = 1111. The heading is
    // compared with a row that is really there.
    const std::vector<std::string> rows = linesOf({.variant = Variant::Multiply, .a = 15, .b = 5});
    EXPECT_NE(std::find(rows.begin(), rows.end(), "0000"), rows.end());
}

// The fixture supplies the kit, whose textWidth measures the lines in the program's own fonts.
class WrappedLines : public testing_support::ProgramFontsTest {};

TEST_F(WrappedLines, BreakAtBlanksWithinTheWidth) {
    const std::string text = "eins zwei drei vier fuenf sechs sieben acht neun zehn";
    // The limit is measured from the first three words, not given in pixels, so the expected first
    // line holds whatever the font's widths are.
    const int width = kit.textWidth(35, 1, "eins zwei drei");
    const std::vector<std::string> lines = wrappedLines(kit, 35, 1, text, width);
    // Stops the test before front() is called on an empty vector.
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(kit.textWidth(35, 1, line), width) << line;
        // Putting the lines together with one blank each must give the input again, which shows
        // that a break uses up exactly one blank and loses no word.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines.front(), "eins zwei drei");
    // A word wider than the width goes over lines by characters.
    const std::vector<std::string> word = wrappedLines(kit, 35, 1, "11111111111111111111", 30);
    // There is no blank to break at here, so more than one line proves the break by characters.
    EXPECT_GT(word.size(), 1u);
    for (const std::string& line : word) EXPECT_LE(kit.textWidth(35, 1, line), 30);
}

}  // namespace
}  // namespace exercises

namespace exercises {
namespace {

// A long solution keeps its font and wraps inside the screen: the weights
// of eleven ones do not fit on one line.
TEST(WorkedSolutionDrawing, OneFontFromStartToEndWrappedInsideTheScreen) {
    testing_support::StartedApp s;
    // Tracing is switched on before anything is drawn, since the checks read the recorded drawText
    // calls and not pixels.
    s.m.enableTrace(true);
    // 2047 is 2^11 - 1, so all eleven places are 1 and each one adds a weight to the line.
    const WorkedSolution w =
        workedSolution(Task{.data = {.variant = Variant::DualToDecimal, .a = 2047, .width = 11}});
    drawWorkedSolution(s.app, 20, 268, w);
    int textLines = 0;
    for (const gfx::TraceRecord& r : s.m.trace().records()) {
        if (r.op != "drawText") continue;
        // The result is known by its start and is the one text allowed in font 31; a solution that
        // changed to another font to save room would fail here.
        const bool isResult = r.text.starts_with("11111111111 = ");
        EXPECT_EQ(r.font, isResult ? 31 : 35) << r.text;
        // The right edge is the start plus the width in the font and spacing recorded for that
        // very text.
        EXPECT_LE(r.x + s.m.kit().textWidth(r.font, r.spacing, r.text), 632) << r.text;
        // Adds 1 for each drawn text that is not the result.
        textLines += !isResult;
    }
    // Heading, "Stellen", the weights over two lines; the result wraps too.
    EXPECT_GE(textLines, 4);
    // The solution itself keeps the weights on one line, from the highest to the lowest; they are
    // wrapped only when drawn.
    EXPECT_NE(w.lines[1].text.find("2^10 = 1024"), std::string::npos);
    EXPECT_NE(w.lines[1].text.find("2^0 = 1"), std::string::npos);
}

}  // namespace
}  // namespace exercises

// Lesson 3, left half: a typed decimal number shown in hexadecimal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/lessons/lesson3_run.h"
#include "tests/support/case_names.h"
#include "tests/support/screen_run.h"

namespace lesson3_test {
namespace {

// Types decimal numbers into the left half of lesson 3 and checks the hexadecimal digits, the
// written calculation and the signals that follow. The key d opens the input, the number and
// RETURN follow, and runLesson3 hands back the trace, the final surface and the screen the lesson
// asked for next, if any. Two tables drive the parameterised tests, one for typed numbers and one
// for arrow keys pressed after a conversion. The other tests cover refused input, the erasing of
// what was typed, and leaving with 0.
std::vector<std::string> typed(const std::string& number) {
    return testing_support::typedLine(number, {"d"});
}

struct Conversion {
    const char* typed;
    // Padded to four characters, so 65 is expected as two blanks and the digits.
    const char* number;  // red, row 16 from column 7
    const char* hex;     // blue, columns 27 and 28
    const char* divisionLine;
    const char* firstDigitLine;
    const char* secondDigitLine;
    // Eight digits, the four of the first hexadecimal digit in front: F3 gives 1111 and 0011.
    const char* bits;  // both signals, read from the screen
    // The start depends on the digits shown, and the lookup needs the exact x: in the high half 0
    // 0 0 0 starts at 122 and 1 1 1 1 at 125, in the low half at 164 and 167.
    int highBitTextX, lowBitTextX;
    const char* highBitText;
    const char* lowBitText;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it stands in
// the namespace of the type.
std::ostream& operator<<(std::ostream& out, const Conversion& c) {
    return out << "typed " << c.typed << ", hex " << c.hex;
}

// Test names must be unique within the suite, and this one is made from the typed number alone, so
// a number may stand in the table only once.
std::string conversionName(const testing::TestParamInfo<Conversion>& test) {
    return testing_support::caseNameOfKeys({test.param.typed});
}

class DecToHex : public testing::TestWithParam<Conversion> {};

TEST_P(DecToHex, ShowsDigitsCalculationAndSignals) {
    const Conversion& c = GetParam();
    const auto run = runLesson3(typed(c.typed));
    const auto& trace = run.trace();

    const auto number = lastPrintedAt(trace, kNumberRow, 7);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, c.number);
    EXPECT_EQ(number->colour, redOf(trace));
    const auto high = lastPrintedAt(trace, kNumberRow, 27);
    const auto low = lastPrintedAt(trace, kNumberRow, 28);
    // Both digits are printed separately, each in its own cell, and both must be there before they
    // are read.
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->text + low->text, c.hex);
    EXPECT_EQ(high->colour, blueOf(trace));
    EXPECT_EQ(low->colour, blueOf(trace));

    // The division with remainder: the quotient is the first digit, the
    // remainder the second.
    EXPECT_EQ(textAt(trace, 10, 295), c.divisionLine);
    EXPECT_EQ(textAt(trace, 10, 313), c.firstDigitLine);
    EXPECT_EQ(textAt(trace, 10, 331), c.secondDigitLine);

    // Taken from the pixels, while the lines below check the digits written beside the signals.
    EXPECT_EQ(signalBits(run.surface(), 120), c.bits);
    EXPECT_EQ(textAt(trace, c.highBitTextX, 435), c.highBitText);
    EXPECT_EQ(textAt(trace, c.lowBitTextX, 435), c.lowBitText);
    EXPECT_EQ(textAt(trace, 137, 375), std::string(1, c.hex[0]));
    EXPECT_EQ(textAt(trace, 180, 375), std::string(1, c.hex[1]));
}

// 15 and 16 lie on either side of the step to a quotient of 1, and 255 is the largest number
// taken. A digit from 10 up gets its letter appended, as in 12 = C, while a smaller one such as 4
// stands alone. With 10 the quotient is 0 and the first digit is still shown, as 0A.
INSTANTIATE_TEST_SUITE_P(
    Lesson3, DecToHex,
    testing::Values(
        Conversion{"243", " 243", "F3", "Dezimalzahl : 16 = 243 : 16 = 15 Rest 3",
                   "1. Hexadezimalziffer = 15 = F",
                   "2. Hexadezimalziffer = Rest =  243 - 16*15 = 3", "11110011", 125, 165,
                   "1 1 1 1", "0 0 1 1"},
        Conversion{"200", " 200", "C8", "Dezimalzahl : 16 = 200 : 16 = 12 Rest 8",
                   "1. Hexadezimalziffer = 12 = C",
                   "2. Hexadezimalziffer = Rest =  200 - 16*12 = 8", "11001000", 123, 164,
                   "1 1 0 0", "1 0 0 0"},
        Conversion{"65", "  65", "41", "Dezimalzahl : 16 = 65 : 16 = 4 Rest 1",
                   "1. Hexadezimalziffer = 4", "2. Hexadezimalziffer = Rest =  65 - 16*4 = 1",
                   "01000001", 123, 164, "0 1 0 0", "0 0 0 1"},
        Conversion{"10", "  10", "0A", "Dezimalzahl : 16 = 10 : 16 = 0 Rest 10",
                   "1. Hexadezimalziffer = 0", "2. Hexadezimalziffer = Rest =  10 - 16*0 = 10 = A",
                   "00001010", 122, 165, "0 0 0 0", "1 0 1 0"},
        Conversion{"16", "  16", "10", "Dezimalzahl : 16 = 16 : 16 = 1 Rest 0",
                   "1. Hexadezimalziffer = 1", "2. Hexadezimalziffer = Rest =  16 - 16*1 = 0",
                   "00010000", 122, 164, "0 0 0 1", "0 0 0 0"},
        Conversion{"15", "  15", "0F", "Dezimalzahl : 16 = 15 : 16 = 0 Rest 15",
                   "1. Hexadezimalziffer = 0", "2. Hexadezimalziffer = Rest =  15 - 16*0 = 15 = F",
                   "00001111", 122, 167, "0 0 0 0", "1 1 1 1"},
        Conversion{"255", " 255", "FF", "Dezimalzahl : 16 = 255 : 16 = 15 Rest 15",
                   "1. Hexadezimalziffer = 15 = F",
                   "2. Hexadezimalziffer = Rest =  255 - 16*15 = 15 = F", "11111111", 125, 167,
                   "1 1 1 1", "1 1 1 1"}),
    conversionName);

// Shared by the test that reads the hint and the one that looks for its erased pixels.
constexpr int kHintX = 10, kHintY = 257;

TEST(DecToHex, RefusedInputIsAskedForAgainWithAHint) {
    // Letters used to leave for the main menu like 0, the others were asked
    // for again without a word.
    for (const char* refused : {"256", "-1", "12.5", "1,5", "0.5", "1000", "abc", "6x", ""}) {
        SCOPED_TRACE(refused);
        const auto run = runLesson3(typed(refused));
        // 0.5 is among the refused inputs: its whole part is 0, but only a typed 0 may leave the
        // lesson.
        EXPECT_EQ(run.next, std::nullopt) << "left the lesson";
        // Once for the d key and once more after the refusal.
        EXPECT_EQ(timesDrawn(run.trace(), "Geben Sie eine dezimale Zahl ein:"), 2);
        EXPECT_FALSE(lastDrawnAt(run.trace(), 10, 270)) << "a calculation was drawn";
        // None of the eight bits may show a readable level.
        EXPECT_EQ(signalBits(run.surface(), 120), "????????");
        // The number line is erased again for the next try.
        EXPECT_EQ(cellAt(run.trace(), 7), "?");
        const auto hint = lastDrawnAt(run.trace(), kHintX, kHintY);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->text, "Bitte eine ganze Zahl von 1 bis 255 eingeben!");
        EXPECT_EQ(hint->colour, redOf(run.trace()));
    }
}

TEST(DecToHex, ThePromptNamesTheRangeAndWhatZeroDoes) {
    const auto run = runLesson3({"d"});
    EXPECT_EQ(textAt(run.trace(), 100, 210), "zwischen 1 ..... 255  (0 = Menü)"_cp);
    // 0 leaves the lesson instead of being converted, so the range in the prompt must not begin
    // with it.
    EXPECT_EQ(timesDrawn(run.trace(), "zwischen 0 ..... 255"), 0);
}

TEST(DecToHex, ANumberTypedAfterARefusedOneIsConverted) {
    auto tokens = typed("256");
    // The prompt is open again after the refusal, so the digits follow without another d. 65 is 4
    // * 16 + 1, hence 41.
    for (const char* key : {"6", "5", "RET"}) tokens.emplace_back(key);
    const auto run = runLesson3(tokens);
    EXPECT_EQ(cellAt(run.trace(), 27) + cellAt(run.trace(), 28), "41");
    // The hint is erased once the number is taken.
    const int red = redOf(run.trace());
    // The hint is red, so looking for red in the strip where it stood is enough: y 257 to 268, x
    // 10 to 299.
    for (int y = kHintY; y < kHintY + 12; ++y)
        for (int x = kHintX; x < 300; ++x) ASSERT_NE(run.surface().at(x, y), red) << x << "," << y;
}

// A cell of the number line that shows nothing but background.
bool cellIsEmpty(const gfx::Surface& surface, int col) {
    // Text rows and columns count from 1 and a cell is 8 by 16 pixels, so column 11 of row 16
    // covers x 80 to 87 and y 240 to 255.
    const int x0 = 8 * (col - 1), y0 = 16 * (kNumberRow - 1);
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 8; ++x)
            if (surface.at(x, y) != 0) return false;
    return true;
}

TEST(DecToHex, LongerInputLeavesNothingBesideTheRedNumber) {
    for (const char* longer : {"0065", "65.0", "0000000065"}) {
        SCOPED_TRACE(longer);
        const auto run = runLesson3(typed(longer));
        EXPECT_EQ(cellAt(run.trace(), 7), "  65");
        // The red number fills columns 7 to 10 and the hexadecimal digits begin at 27, so whatever
        // the longer input left between them would show here.
        for (int col = 11; col <= 26; ++col) EXPECT_TRUE(cellIsEmpty(run.surface(), col)) << col;
    }
}

TEST(DecToHex, TypingStaysInsideTheNumberLineOfTheLeftHalf) {
    // 46 characters, more than the left half has columns for.
    const auto run = runLesson3(typed("1" + std::string(45, '0')));
    for (const auto& r : run.trace().records()) {
        if (r.op == "printText" && r.row == kNumberRow) {
            // The last column a text covers is its start plus its length less one. Column 34 ends
            // at x 272, well left of the dividing line at 320.
            EXPECT_LE(r.col + int(r.text.size()) - 1, 34) << r.col << " '" << r.text << "'";
        }
    }
    // The dividing line between the halves runs on through the number line.
    for (int y = 240; y < 256; ++y) EXPECT_EQ(run.surface().at(320, y), whiteOf(run.surface()));
}

TEST(DecToHex, ZeroLeavesForTheMainMenuAtOnce) {
    const auto run = runLesson3(typed("0"));
    EXPECT_EQ(run.next, screens::Screen::MainMenu);
    // Neither a calculation nor the caption may appear, as 0 goes to the menu without a second
    // key.
    EXPECT_EQ(timesDrawn(run.trace(), "Berechnungsablauf:"), 0);
    EXPECT_EQ(timesDrawn(run.trace(), testing_support::kLessonCaption), 0) << "no caption";
}

struct Stepping {
    const char* typed;
    // Pressed after the typed number has been converted, while the lesson waits to go on.
    std::vector<std::string> keys;
    const char* number;
    const char* hex;
    const char* bits;
};

std::ostream& operator<<(std::ostream& out, const Stepping& c) {
    return out << "typed " << c.typed << ", then " << testing::PrintToString(c.keys);
}

std::string steppingName(const testing::TestParamInfo<Stepping>& test) {
    std::vector<std::string> keys = {test.param.typed};
    // The keys become part of the name, so cases that start from the same number can still be told
    // apart.
    keys.insert(keys.end(), test.param.keys.begin(), test.param.keys.end());
    return testing_support::caseNameOfKeys(keys);
}

class DecToHexStepping : public testing::TestWithParam<Stepping> {};

TEST_P(DecToHexStepping, ArrowKeysStepTheNumberWithinOneByte) {
    const Stepping& c = GetParam();
    auto tokens = typed(c.typed);
    tokens.insert(tokens.end(), c.keys.begin(), c.keys.end());
    const auto run = runLesson3(tokens);
    // The lookups give what was drawn last, so they see the stepped number and not the typed one.
    EXPECT_EQ(cellAt(run.trace(), 7), c.number);
    EXPECT_EQ(cellAt(run.trace(), 27) + cellAt(run.trace(), 28), c.hex);
    EXPECT_EQ(signalBits(run.surface(), 120), c.bits);
    // Still waiting with the continue hint, not back in the prompt loop.
    EXPECT_EQ(textAt(run.trace(), 132, 466),
              std::string("Weiter mit RETURN <┘ oder mit "_cp) + "\xC5");
}

// 15 to 16 and back carries between the two digits. 254 and 1 run into the bounds with their
// second key and stay there, and 0 can be reached by stepping although typing it leaves the
// lesson. 100 less 1 plus 2 is 101, which is 6 * 16 + 5.
INSTANTIATE_TEST_SUITE_P(
    Lesson3, DecToHexStepping,
    testing::Values(Stepping{"15", {"RIGHT"}, "  16", "10", "00010000"},
                    Stepping{"254", {"RIGHT", "RIGHT"}, " 255", "FF", "11111111"},
                    Stepping{"16", {"LEFT"}, "  15", "0F", "00001111"},
                    Stepping{"1", {"LEFT", "LEFT"}, "   0", "00", "00000000"},
                    Stepping{"100", {"LEFT", "RIGHT", "RIGHT"}, " 101", "65", "01100101"}),
    steppingName);

TEST(DecToHex, TheCalculationIsRedrawnForTheSteppedNumber) {
    auto tokens = typed("15");
    tokens.emplace_back("RIGHT");
    const auto run = runLesson3(tokens);
    // The same texts at the same places as for a typed 16 in the table above, so stepping has to
    // redraw the calculation and both halves of the signal.
    EXPECT_EQ(textAt(run.trace(), 10, 331), "2. Hexadezimalziffer = Rest =  16 - 16*1 = 0");
    EXPECT_EQ(textAt(run.trace(), 122, 435), "0 0 0 1");
    EXPECT_EQ(textAt(run.trace(), 164, 435), "0 0 0 0");
}

}  // namespace
}  // namespace lesson3_test

// The binary-number lesson as a learner sees it: the worksheet after
// entry, after the cursor keys and after typing a number, the code signals,
// and the two-press exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/lessons/lesson2_screen_reading.h"
#include "tests/support/screen_run.h"

namespace {

using namespace lesson2_test;

// Runs the binary-number lesson headlessly with scripted keys and compares what is left at the end
// with worked-out values. Each case is a run of its own from entry on: runLesson returns a trace
// of drawing records and the final surface, texts are looked up in the trace by exact position,
// and signals and erased areas are read from the pixels. Key records in the trace serve as time
// marks, so a test can ask what was drawn after a certain key. The columns here are the x
// positions of those lookups and must follow the lesson's layout.
constexpr int kNumberColumn = 20;
constexpr int kBitColumn = 115;
constexpr int kRestColumn = 153;
constexpr int kCheckBitColumn = 206;

// The lesson from the main menu's transfer on, in the start-up colours.
headless::ScriptResult runLesson(const std::vector<std::string>& tokens) {
    return testing_support::runScreens(screens::Screen{"lesson2"}, tokens);
}

// Whether the main menu drew itself after the key with the given index.
bool menuShownAfterKey(const gfx::Trace& trace, std::size_t keyIndex) {
    std::size_t keys = 0;
    for (const auto& r : trace.records()) {
        if (r.op == "key") ++keys;
        // The index counts from 0, so a key lies behind us once keys exceeds it: index 1 needs two
        // key records first. Any clearScreen after that counts as the menu, so the check holds
        // only while the lesson itself does not clear the screen there.
        if (keys > keyIndex && r.op == "clearScreen") return true;
    }
    return false;
}

// The keys that type `number` after F4.
std::vector<std::string> typeNumber(const std::string& number) {
    return testing_support::typedLine(number, {"F4"});
}

// Takes its left operand by value and appends to the copy, so key lists such as longLine can be
// reused. A braced list cannot stand beside an operator, which is why the callers spell out the
// vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Everything the worksheet shows for one number.
struct Worksheet {
    int number;
    // Eleven entries, from the row of 1024 down to the row of 1. A row without text is read as -1
    // and so fails the comparison.
    std::vector<int> numberColumn;
    // What each row leaves over is the number of the row below: 1765 - 1024 leaves 741, which
    // heads the second row.
    std::vector<int> restColumn;
    std::string bits;
};

// The ASSERTs in here leave only this helper, so a calling test goes on after a failure.
void expectWorksheet(const headless::ScriptResult& run, const Worksheet& w) {
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(columnNumbers(t, kNumberColumn), w.numberColumn);
    EXPECT_EQ(columnNumbers(t, kRestColumn), w.restColumn);
    EXPECT_EQ(columnBits(t, kBitColumn), w.bits);
    EXPECT_EQ(columnBits(t, kCheckBitColumn), w.bits);
    // Reads the drawn line itself, so digits that are right beside a wrong signal still fail.
    EXPECT_EQ(bitSignal(run.surface), w.bits);

    const auto sentence = lastDrawnAt(t, 170, 275);
    ASSERT_TRUE(sentence);
    // The number may be padded with blanks in front, which stoi skips.
    EXPECT_EQ(std::stoi(sentence->text), w.number);
    EXPECT_EQ(sentence->colour, kYellow);
    const auto sum = lastDrawnAt(t, 290, 435);
    ASSERT_TRUE(sum);
    EXPECT_EQ(std::stoi(sum->text), w.number);
    EXPECT_EQ(sum->colour, kYellow);
}

TEST(BinaryLesson, EntryShowsTheWorkedExample) {
    const auto run = runLesson({});
    // Traced from the top: 1765 - 1024 = 741 and 741 - 512 = 229 give two 1 bits. 256 does not fit
    // into 229, so the bit is 0 and 229 moves down unchanged.
    expectWorksheet(run, {1765,
                          {1765, 741, 229, 229, 101, 37, 5, 5, 5, 1, 1},
                          {741, 229, 229, 101, 37, 5, 5, 5, 1, 1, 0},
                          "11011100101"});
    // The number heading the first row stands out like the one in the sentence.
    EXPECT_EQ(lastDrawnAt(run.trace, kNumberColumn, worksheetRowY(0))->colour, kYellow);
    // Only the number in the first row is highlighted; the second row stands for the ordinary
    // colour.
    EXPECT_EQ(lastDrawnAt(run.trace, kNumberColumn, worksheetRowY(1))->colour, kWhite);
    // At entry code row 5 alone shows its signal, 0101.
    EXPECT_EQ(codeSignals(run.surface), expectedCodeSignals(5));
}

TEST(BinaryLesson, TypedNumbersAcrossTheRange) {
    // Both ends of the range and the two single bits at the edges: 1 passes through ten rows
    // untouched and is taken in the last, 1024 is used up in the first, and 2047 gives up a
    // divisor in every row.
    const std::vector<Worksheet> cases = {
        {0, std::vector<int>(11, 0), std::vector<int>(11, 0), "00000000000"},
        {1, std::vector<int>(11, 1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, "00000000001"},
        {1024, {1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::vector<int>(11, 0), "10000000000"},
        {2047,
         {2047, 1023, 511, 255, 127, 63, 31, 15, 7, 3, 1},
         {1023, 511, 255, 127, 63, 31, 15, 7, 3, 1, 0},
         "11111111111"},
    };
    for (const Worksheet& w : cases) {
        SCOPED_TRACE(w.number);
        expectWorksheet(runLesson(typeNumber(std::to_string(w.number))), w);
    }
}

TEST(BinaryLesson, ZeroIsAFlatSignalAcrossAllCells) {
    const auto run = runLesson(typeNumber("0"));
    // Eleven cells of 12 pixels from x 55 end at 55 + 132 = 187. Every column is tested here,
    // while bitSignal samples one column per cell and would miss a gap between samples.
    for (int x = 55; x <= 187; ++x) EXPECT_EQ(run.surface.at(x, 450), kLightBlue) << x;
    // The high level lies 12 pixels above the base line, at y 438. The two end columns are not
    // looked at.
    for (int x = 56; x < 187; ++x) EXPECT_NE(run.surface.at(x, 438), kLightBlue) << x;
}

TEST(BinaryLesson, CursorKeysStepTheNumberWithinItsBounds) {
    struct Case {
        std::vector<std::string> keys;
        int shown;
    };
    // Entry shows 1765, so five steps right give 1770 and two left 1763. The other cases step
    // against a bound, either at once or after reaching it with the first key, and the number must
    // stay there.
    const std::vector<Case> cases = {
        {{"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"}, 1770},
        {{"LEFT", "LEFT"}, 1763},
        {typeNumber("0") + std::vector<std::string>{"LEFT"}, 0},
        {typeNumber("1") + std::vector<std::string>{"LEFT", "LEFT"}, 0},
        {typeNumber("2047") + std::vector<std::string>{"RIGHT"}, 2047},
        {typeNumber("2046") + std::vector<std::string>{"RIGHT", "RIGHT"}, 2047},
    };
    for (const Case& c : cases) {
        const auto run = runLesson(c.keys);
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(std::stoi(lastDrawnAt(run.trace, 170, 275)->text), c.shown);
        // The sum below the products must follow each step together with the number in the
        // sentence.
        EXPECT_EQ(std::stoi(lastDrawnAt(run.trace, 290, 435)->text), c.shown);
        // Each step redraws the single code signal as well.
        EXPECT_EQ(codeSignals(run.surface), expectedCodeSignals(5));
    }
}

// Texts drawn after the key record with the given index.
std::vector<gfx::TraceRecord> textsAfterKey(const gfx::Trace& trace, std::size_t keyIndex) {
    std::vector<gfx::TraceRecord> texts;
    std::size_t keys = 0;
    // Collects up to the end of the trace, not just up to the next key, so texts caused by later
    // keys are included.
    for (const auto& r : trace.records()) {
        if (r.op == "key")
            ++keys;
        else if (keys > keyIndex && r.op == "drawText")
            texts.push_back(r);
    }
    return texts;
}

bool hasText(const std::vector<gfx::TraceRecord>& texts, std::string_view text, int colour) {
    // Matches the whole text and its colour but not its position; the layout test looks after the
    // places.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& r) { return r.text == text && r.colour == colour; });
}

TEST(BinaryLesson, RefusesNumbersOutsideTheRangeAndAsksAgain) {
    struct Case {
        std::string typed;
        std::string_view firstLine, secondLine;
    };
    const std::vector<Case> cases = {
        {"2048", "Zahl war zu groß, nicht"_cp, "größer als 2047 => Neu eingeben !"_cp},
        {"-5", "Negative Zahl, erlaubt sind"_cp, "nur 0 bis 2047. Bitte neu eingeben!"_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // F4, the refused number and RETURN, then 2047 and RETURN.
        auto keys = typeNumber(c.typed);
        // The index of the RETURN that ends the refused line. For 2048 the keys are F4, four
        // digits and RETURN, six in all, so the index is 5.
        const std::size_t refusedAt = keys.size() - 1;
        keys = keys + std::vector<std::string>{"2", "0", "4", "7", "RET"};
        const auto run = runLesson(keys);

        const auto afterRefusal = textsAfterKey(run.trace, refusedAt);
        EXPECT_TRUE(hasText(afterRefusal, c.firstLine, kRed));
        EXPECT_TRUE(hasText(afterRefusal, c.secondLine, kRed));
        // Nothing of the worksheet changes until a number is accepted.
        const auto afterF4 = textsAfterKey(run.trace, 0);
        // Searches from F4 on for the first redraw of the sentence's number. Had the refused
        // number been put into the worksheet, its record would come before the one for 2047.
        const auto firstResult = std::find_if(
            afterF4.begin(), afterF4.end(), [](const auto& r) { return r.x == 170 && r.y == 275; });
        ASSERT_NE(firstResult, afterF4.end());
        EXPECT_EQ(std::stoi(firstResult->text), 2047);
        EXPECT_EQ(std::stoi(lastDrawnAt(run.trace, 290, 435)->text), 2047);
    }
}

TEST(BinaryLesson, TheInputPromptAndItsHints) {
    // There is no RETURN, so the run ends with the input line still open and no verdict on the
    // number.
    const auto run = runLesson({"F4", "7"});
    const auto texts = textsAfterKey(run.trace, 0);
    EXPECT_TRUE(hasText(texts, "Neue Zahl eingeben, nicht"_cp, kYellow));
    EXPECT_TRUE(hasText(texts, "größer als 2047, dann RETURN !"_cp, kYellow));
    // Without this flag the loop would pass silently if no prompt had been printed at all.
    bool prompted = false;
    for (const auto& r : run.trace.records())
        if (r.op == "printText" && r.row == 28 && r.col == 20 && r.text.starts_with("=>")) {
            prompted = true;
            EXPECT_EQ(r.colour, kYellow) << r;
        }
    EXPECT_TRUE(prompted);
}

TEST(BinaryLesson, AFractionCountsWithItsWholePartEverywhere) {
    // 12 stays whole down to the row of 8, which leaves 4, and the row of 4 leaves 0. The .7 must
    // not turn up in any rest or in the sum.
    expectWorksheet(runLesson(typeNumber("12.7")), {12,
                                                    {12, 12, 12, 12, 12, 12, 12, 12, 4, 0, 0},
                                                    {12, 12, 12, 12, 12, 12, 12, 4, 0, 0, 0},
                                                    "00000001100"});
}

TEST(BinaryLesson, ProductsStandRightAlignedAtTheirColumns) {
    // 1765 has a 0 in rows 2 and 7, 2047 a product in every row.
    const auto withZeros = runLesson({});
    // A zero product keeps its padding blanks, so the text starts left of its visible digit.
    EXPECT_EQ(lastDrawnAt(withZeros.trace, 296, worksheetRowY(2))->text, "   0");
    EXPECT_EQ(lastDrawnAt(withZeros.trace, 296, worksheetRowY(7))->text, "   0");
    EXPECT_EQ(lastDrawnAt(withZeros.trace, 292, worksheetRowY(1))->text, " 512");

    const auto full = runLesson(typeNumber("2047"));
    // Start of the product in each row when its bit is 1: 1024 at 290, 512 to 128 at 292, 64 and
    // 32 at 293, and 16 to 1 at 296.
    const int expectedX[] = {290, 292, 292, 292, 293, 293, 296, 296, 296, 296, 296};
    for (int k = 0; k < 11; ++k) {
        const auto product = lastDrawnAt(full.trace, expectedX[k], worksheetRowY(k));
        ASSERT_TRUE(product) << k;
        EXPECT_EQ(std::stoi(product->text), 1024 >> k) << "row " << k;
    }
    const auto zeroRun = runLesson(typeNumber("0"));
    // Zero products start elsewhere: 4 pixels further right than the full product in rows 0 to 5,
    // at 296 below. Row 2 gives 292 + 4 = 296, the place checked for 1765 above.
    for (int k = 0; k < 11; ++k)
        EXPECT_TRUE(lastDrawnAt(zeroRun.trace, k <= 5 ? expectedX[k] + 4 : 296, worksheetRowY(k)))
            << k;
}

TEST(BinaryLesson, CodeRowsWrapAroundAndF5ShowsAllSignals) {
    struct Case {
        std::vector<std::string> keys;
        int shownRow;  // -1: all
    };
    // The shown row starts at 5, so the fifth UP reaches row 0 and the sixth wraps to 15, from
    // where DOWN returns to 0. After F5 no single row is current: UP then enters at the bottom row
    // and DOWN at the top one.
    const std::vector<Case> cases = {
        {{"DOWN"}, 6},
        {{"UP", "UP", "UP", "UP", "UP"}, 0},
        {{"UP", "UP", "UP", "UP", "UP", "UP"}, 15},
        {{"UP", "UP", "UP", "UP", "UP", "UP", "DOWN"}, 0},
        {{"F5"}, -1},
        {{"F5", "RIGHT"}, -1},
        {{"F5", "RIGHT", "UP"}, 15},
        {{"F5", "DOWN"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(codeSignals(runLesson(c.keys).surface), expectedCodeSignals(c.shownRow));
    }
    // In all-signals mode the worksheet keeps following the keys.
    EXPECT_EQ(std::stoi(lastDrawnAt(runLesson({"F5", "RIGHT"}).trace, 170, 275)->text), 1766);
}

TEST(BinaryLesson, LeavesInTwoKeyPresses) {
    const auto untouched = runLesson({});
    // The loop variable is a std::string, so each literal is converted before it goes into the key
    // lists.
    for (const std::string key : {"RET", "a", "F1", "F2"}) {
        SCOPED_TRACE(key);
        const auto first = runLesson({key});
        EXPECT_FALSE(menuShownAfterKey(first.trace, 0));
        // The footer hints give way to the caption; everything above stays.
        bool footerChanged = false;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool same = first.surface.at(x, y) == untouched.surface.at(x, y);
                // ASSERT ends the test at the first changed pixel, which keeps a shifted screen
                // from reporting thousands of them. Below y 464 one changed pixel is enough.
                if (y < 464)
                    ASSERT_TRUE(same) << x << "," << y;
                else
                    footerChanged = footerChanged || !same;
            }
        EXPECT_TRUE(footerChanged);

        EXPECT_TRUE(menuShownAfterKey(runLesson({key, "x"}).trace, 1));
    }
}

TEST(BinaryLesson, TypingLeavesNoTraceOnTheScreen) {
    using Keys = std::vector<std::string>;
    const Keys longLine(60, "9");  // to the end of the text row
    Keys eraseLongLine = longLine;
    // As many BS keys as digits take the line back without a RETURN, so the next number is typed
    // into the same input line.
    eraseLongLine.insert(eraseLongLine.end(), 60, "BS");
    // Refused or erased lines before the number on show is typed again,
    // with one signal or all of them on show in the code column: the screen
    // must look as if nothing had been typed.
    const std::vector<Keys> typedBeforeFive = {
        longLine + Keys{"RET"},
        eraseLongLine,
        Keys{"-", "3", "RET", "3", "0", "0", "0", "RET"},
    };
    // Compared as shown: an erased pixel may hold another index of the same
    // colour than one never drawn.
    const auto shown = [](const gfx::Surface& s, int x, int y) {
        return s.palette.rgbOfIndex(s.at(x, y));
    };
    for (const Keys& before : {Keys{}, Keys{"F5"}}) {
        // The reference run gets the same keys before F4, so the code column is in the same state
        // on both sides.
        const auto untouched = runLesson(before);
        for (const Keys& typed : typedBeforeFive) {
            SCOPED_TRACE(testing::PrintToString(before + typed));
            // Ends by typing 1765, the number shown at entry, since only then can the two screens
            // be equal.
            const auto run =
                runLesson(before + Keys{"F4"} + typed + Keys{"1", "7", "6", "5", "RET"});
            int differing = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    if (shown(run.surface, x, y) != shown(untouched.surface, x, y) &&
                        differing++ < 5)
                        ADD_FAILURE() << "pixel " << x << "," << y;
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace

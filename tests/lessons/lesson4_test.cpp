/*
 * Checks lesson 4 on two levels: the column arithmetic as plain functions, and the screen by
 * running key scripts and reading back the texts drawn. The screen tests start a fresh run at
 * lesson 4 and look up texts by fixed coordinates, in drawing order. The last entry at a position
 * is therefore what was drawn there last, while the length of the list shows how often it was
 * redrawn. Many expectations rely on that count, so an additional redraw can fail a test although
 * the picture looks the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson4/column_arithmetic.h"
#include "lessons/lesson4/column_example.h"
#include "lessons/lesson4/negative_panel.h"
#include "screens/panel_text.h"
#include "screens/pulse_figure.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using screens::Screen;
using testing_support::drawnTextsAt;
using testing_support::runScreens;
using testing_support::timesDrawn;

using testing_support::kLessonCaption;

// The copies go behind the tokens in `before`: repeat("LEFT", 8, {"a"}) enters the addition and
// then steps eight times.
std::vector<std::string> repeat(const std::string& token, int n,
                                std::vector<std::string> before = {}) {
    for (int i = 0; i < n; ++i) before.push_back(token);
    return before;
}

// The texts drawn at (x, y) after the record index `from`.
std::vector<std::string> textsAt(const headless::ScriptResult& r, int x, int y) {
    std::vector<std::string> out;
    for (const auto& t : drawnTextsAt(r.trace, x, y)) out.push_back(t.text);
    return out;
}

// The panels draw their worked examples from the column helpers; these are
// the rows as the examples have always been written out.
TEST(ColumnArithmetic, WorkedExamplesAsWrittenOut) {
    // 181 + 46 = 227 and 181 - 46 = 135. A mark in `carries` stands over the column that receives
    // the carry, not the one producing it: 10110101 + 00101110 first overflows in the third column
    // from the right, so the first "1" is over the fourth.
    const auto sum = lesson4::addInColumns(181, 46, 8);
    EXPECT_EQ(sum.digits, "11100011");
    EXPECT_EQ(sum.carries, "-1111---");
    const auto difference = lesson4::subtractInColumns(181, 46, 8);
    EXPECT_EQ(difference.digits, "10000111");
    EXPECT_EQ(difference.carries, "---111--");

    // Example 2 step by step: the result digit and what each step hands on.
    const struct {
        // `results` and `carries` run from step 1, the LSB, so they read backwards. "00001010"
        // reversed is 01010000 = 80, and the last carry adds 256 to make 336. The subtraction's
        // last entry is empty, not "-", because step 8 has no further column to hand a borrow to.
        const lesson4::ColumnExample& example;
        const char* results;
        std::vector<std::string> carries;
        int decimal;
    } steps[] = {
        {lesson4::kAdditionExample, "00001010", {"1", "1", "1", "1", "1", "1", "1", "1"}, 336},
        {lesson4::kSubtractionExample, "01010110", {"-", "1", "-", "-", "-", "1", "1", ""}, 106},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.example.sign());
        for (int k = 1; k <= 8; ++k) {
            const auto step = lesson4::columnStep(s.example.work(), k);
            EXPECT_EQ(step.result, std::string(1, s.results[k - 1])) << "step " << k;
            EXPECT_EQ(step.carry, s.carries[static_cast<std::size_t>(k - 1)]) << "step " << k;
        }
        EXPECT_EQ(s.example.decimalResult(), s.decimal);
    }
}

TEST(ColumnArithmetic, AgreesWithIntegerArithmeticOnEveryPairOfBytes) {
    for (int a = 0; a <= 255; ++a) {
        for (int b = 0; b <= 255; ++b) {
            SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b));
            const auto sum = lesson4::addInColumns(a, b, 8);
            ASSERT_EQ(sum.digits, screens::dualText((a + b) % 256, 8));
            ASSERT_EQ(sum.carryOut, a + b > 255);
            ASSERT_EQ(sum.carries.back(), '-') << "nothing comes into the LSB";
            // Subtraction is checked only for a >= b, where no borrow can leave the MSB. The sum
            // has no such limit: 200 + 100 gives the digits of 44 with carryOut set.
            if (b > a) continue;
            const auto difference = lesson4::subtractInColumns(a, b, 8);
            ASSERT_EQ(difference.digits, screens::dualText(a - b, 8));
            ASSERT_FALSE(difference.carryOut);
        }
    }
}

TEST(Lesson4Selection, CapitalsAndCursorKeysLeaveInTwoPresses) {
    // One press must bring the caption without selecting a mode or ending the program. Capitals
    // are refused here, unlike in lesson 3, where "D" and "H" choose as the small letters do.
    for (const char* key : {"A", "S", "N", "UP", "RET", "F1"}) {
        const auto first = runScreens(Screen{"lesson4"}, {key});
        EXPECT_EQ(timesDrawn(first.trace, kLessonCaption), 1) << key;
        EXPECT_EQ(timesDrawn(first.trace, "Gewählt ist:"_cp), 0) << key;
        EXPECT_FALSE(first.programEnded) << key;
    }
}

TEST(Lesson4Selection, KeyEndingAModeIsConsumed) {
    // "s" ends the addition mode; only the second "s" selects subtraction.
    const auto r = runScreens(Screen{"lesson4"}, {"a", "LEFT", "s", "s", "LEFT"});
    EXPECT_EQ(timesDrawn(r.trace, "Wählen:"_cp), 2);
    EXPECT_EQ(timesDrawn(r.trace, "Subtraktion von Dualzahlen ->"), 1);
    EXPECT_EQ(timesDrawn(r.trace, kLessonCaption), 0);
}

TEST(Lesson4Addition, EightStepsSolveTheExampleAndTheNinthRestoresIt) {
    const auto solved = runScreens(Screen{"lesson4"}, repeat("LEFT", 8, {"a"}));
    // Sum digits from the LSB column leftwards, then the ninth digit.
    const std::vector<std::pair<int, std::string>> digits = {{260, "0"}, {250, "0"}, {240, "0"},
                                                             {230, "0"}, {220, "1"}, {210, "0"},
                                                             {200, "1"}, {190, "0"}, {180, "1"}};
    // Eight presses fill nine places, as the last step also writes its carry at x = 180. Read from
    // there to the right the digits are 101010000 = 336.
    for (const auto& [x, digit] : digits) {
        const auto drawn = drawnTextsAt(solved.trace, x, 232);
        ASSERT_FALSE(drawn.empty()) << x;
        EXPECT_EQ(drawn.back().text, digit) << x;
        EXPECT_EQ(drawn.back().spacing, x >= 230 ? 0 : 1) << x;
    }
    EXPECT_EQ(textsAt(solved, 293, 232), std::vector<std::string>{"336"});
    EXPECT_EQ(textsAt(solved, 263, 264), std::vector<std::string>{"8"});
    EXPECT_EQ(textsAt(solved, 180, 219), std::vector<std::string>{"1"});

    const auto restored = runScreens(Screen{"lesson4"}, repeat("LEFT", 9, {"a"}));
    // Still one record at x = 180: the ninth press draws no new digit in that place, while the LSB
    // column goes back to "?".
    EXPECT_EQ(drawnTextsAt(restored.trace, 180, 232).size(), 1u);
    EXPECT_EQ(textsAt(restored, 260, 232).back(), "?");
    EXPECT_EQ(
        timesDrawn(restored.trace,
                   "Lösen Sie das Beispiel 2 selbst und bestätigen Sie durch Taste      ."_cp),
        2);
}

TEST(Lesson4Addition, RightInTheUnsolvedStateRedrawsTheSameAndReenteringRestarts) {
    const auto r = runScreens(Screen{"lesson4"}, {"a", "RIGHT", "LEFT", "LEFT", "x", "a", "LEFT"});
    // After re-entering, the counter starts at 1 again: the LSB column is
    // drawn a second time although two columns were shown.
    EXPECT_EQ(textsAt(r, 260, 232), (std::vector<std::string>{"?", "?", "0", "0"}));
    EXPECT_EQ(textsAt(r, 240, 232), (std::vector<std::string>{"?", "?"}));
}

TEST(Lesson4Subtraction, StepEightHasNoBorrowCellAndShowsTheDifference) {
    const auto r = runScreens(Screen{"lesson4"}, repeat("LEFT", 8, {"s"}));
    EXPECT_TRUE(drawnTextsAt(r.trace, 180, 429).empty());
    EXPECT_EQ(textsAt(r, 293, 442), std::vector<std::string>{"106"});
    std::string difference;
    // Going from x = 190 to 260 collects the digits MSB first: 01101010 = 106.
    for (int x = 190; x <= 260; x += 10) difference += textsAt(r, x, 442).back();
    EXPECT_EQ(difference, "01101010");
    EXPECT_EQ(textsAt(r, 260, 429).back(), "-");
}

TEST(Lesson4Negation, DownStepsToMinusSevenWithCarryMarksOnlyForEvenValues) {
    const auto r = runScreens(Screen{"lesson4"}, repeat("DOWN", 8, {"n", "UP"}));
    // UP at -1 and the last two DOWN presses at -7 redraw the same value, so the range ends at
    // both sides without wrapping.
    EXPECT_EQ(textsAt(r, 518, 135), (std::vector<std::string>{"-1", "-1", "-1", "-2", "-3", "-4",
                                                              "-5", "-6", "-7", "-7", "-7"}));
    EXPECT_EQ(textsAt(r, 549, 148).back(), "+7");
    // Adding 1 to the inverted code carries only if that code ends in 1, hence for even values.
    // For -2, 1101 + 1 carries once; for -4, 1011 + 1 = 1100 carries twice and so also marks the
    // next column.
    EXPECT_EQ(textsAt(r, 609, 189).size(), 3u);  // -2, -4, -6
    EXPECT_EQ(textsAt(r, 594, 189).size(), 1u);  // -4
}

// The value is kept between visits, whereas the addition's step counter starts afresh.
TEST(Lesson4Negation, ValueSurvivesLeavingTheMode) {
    const auto r = runScreens(Screen{"lesson4"}, {"n", "DOWN", "DOWN", "x", "n"});
    EXPECT_EQ(textsAt(r, 518, 135).back(), "-3");
}

TEST(Lesson4Negation, TheNoteSaysACarryOutOfTheMsbIsDroppedInTwosComplement) {
    // The addition's note on the code growing by one place holds for
    // numbers without a sign; +5 + (-5) in four bits must give 0, not 16.
    const auto r = runScreens(Screen{"lesson4"}, {});
    ASSERT_FALSE(textsAt(r, 325, 402).empty());
    EXPECT_EQ(textsAt(r, 325, 402).back(),
              "Ein Übertrag aus dem MSB fällt weg, z. B. +5 + (-5) mit 4 Bit:"_cp);
    EXPECT_EQ(textsAt(r, 325, 414).back(),
              "0101 + 1011 = (1)0000 = 0. Die Erweiterung um eine Stelle (links");
}

TEST(Lesson4Negation, CodePulsesAreTheFourBitCodesOfTheirRows) {
    for (int value = 7; const std::string_view figure : lesson4::kCodePulseFigures) {
        // Masking the converted value keeps its four-bit two's complement: -5 gives 1011. The
        // figures must be listed downwards from +7, since `value` drops by one per figure.
        const unsigned code = static_cast<unsigned>(value) & 15u;
        EXPECT_EQ(figure, screens::pulseFigure(code, 4, screens::kTableRowPulse)) << value;
        --value;
    }
}

}  // namespace

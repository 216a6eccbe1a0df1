// The number mode of lesson 6: which lines it accepts, the codes of a few
// numbers, and what the learner sees when typing and stepping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson6/number_coding.h"
#include "lessons/lesson6/number_panel.h"
#include "tests/lessons/lesson6_run.h"

namespace lesson6 {
namespace {

// tetradeBits is four per decimal digit, while dualBits is the length of the number in binary
// without leading zeros. 10 needs 8 against 4. Zero still counts as one digit in both, giving 4
// and 1.
TEST(Lesson6Number, CodesOfTheNumbers) {
    struct Case {
        int number;
        const char *bcd, *aiken, *excess3, *dual, *gray;
        int tetradeBits, dualBits;
    };
    for (const Case& c : {
             Case{0, "0000", "0000", "0011", "0", "0", 4, 1},
             Case{9, "1001", "1111", "1100", "1001", "1101", 4, 4},
             Case{10, "0001 0000", "0001 0000", "0100 0011", "1010", "1111", 8, 4},
             Case{2026, "0010 0000 0010 0110", "0010 0000 0010 1100", "0101 0011 0101 1001",
                  "11111101010", "10000011111", 16, 11},
             Case{9999, "1001 1001 1001 1001", "1111 1111 1111 1111", "1100 1100 1100 1100",
                  "10011100001111", "11010010001000", 16, 14},
         }) {
        // The three tetrade codes translate digit by digit, with a blank between the groups. Dual
        // and Gray take the number as a whole, so their words do not split into decimal digits.
        EXPECT_EQ(tetradesText(Code::Bcd, c.number), c.bcd) << c.number;
        EXPECT_EQ(tetradesText(Code::Aiken, c.number), c.aiken) << c.number;
        EXPECT_EQ(tetradesText(Code::Excess3, c.number), c.excess3) << c.number;
        EXPECT_EQ(dualText(c.number), c.dual) << c.number;
        EXPECT_EQ(grayText(c.number), c.gray) << c.number;
        EXPECT_EQ(tetradeBitCount(c.number), c.tetradeBits) << c.number;
        EXPECT_EQ(dualBitCount(c.number), c.dualBits) << c.number;
    }
    // The Gray conversion takes each dual bit's left neighbour; the MSB has none.
    EXPECT_EQ(leftNeighbourText(2026), " 1111110101");
    // The text is the dual code moved one place to the right without its last bit, so it keeps the
    // same length. Zero has a single bit, which leaves only the blank.
    EXPECT_EQ(leftNeighbourText(0), " ");
}

// Blanks around a number and leading zeros are accepted, and both point and comma count as a
// fraction. 9999 and 10000 mark the two sides of the upper limit.
TEST(Lesson6Number, TypedLinesAreJudged) {
    struct Case {
        const char* line;
        TypedNumber kind;
        int value;
    };
    for (const Case& c : {
             Case{"2026", TypedNumber::Accepted, 2026},
             Case{"0", TypedNumber::Accepted, 0},
             Case{" 9999 ", TypedNumber::Accepted, 9999},
             Case{"007", TypedNumber::Accepted, 7},
             Case{"", TypedNumber::Empty, 0},
             Case{"   ", TypedNumber::Empty, 0},
             Case{"-5", TypedNumber::Negative, 0},
             Case{"1.5", TypedNumber::Fraction, 0},
             Case{"2,5", TypedNumber::Fraction, 0},
             Case{"12a", TypedNumber::NotANumber, 0},
             Case{"abc", TypedNumber::NotANumber, 0},
             Case{"1e3", TypedNumber::NotANumber, 0},
             Case{"10000", TypedNumber::TooLarge, 0},
         }) {
        const NumberVerdict v = judgeNumberLine(c.line);
        EXPECT_EQ(v.kind, c.kind) << '"' << c.line << '"';
        // The value is compared only for accepted lines; the zeros in the refused cases are not
        // checked.
        if (c.kind == TypedNumber::Accepted) {
            EXPECT_EQ(v.value, c.value) << c.line;
        }
        // A hint exists exactly when the line is refused, so no kind of refusal leaves the learner
        // without an explanation.
        EXPECT_EQ(refusalHint(v.kind).empty(), c.kind == TypedNumber::Accepted) << c.line;
    }
}

TEST(Lesson6Number, BitCountsAreCompared) {
    EXPECT_EQ(bitCountComparison(2026)[1], "der Dualcode kommt mit 11 Bit aus, 5 Bit weniger.");
    EXPECT_EQ(bitCountComparison(9999)[0],
              "Die Tetraden-Codes brauchen 4 Bit je Ziffer, hier 16 Bit;");
    EXPECT_EQ(bitCountComparison(9999)[1], "der Dualcode kommt mit 14 Bit aus, 2 Bit weniger.");
    EXPECT_EQ(bitCountComparison(8)[1], "der Dualcode braucht hier ebenso viele Bits.");
}

// F4 opens the question, then the line is typed and closed with RETURN. The keys in `after` reach
// whatever follows, which is the coded number or, after a refusal, the question again.
std::vector<std::string> numberKeys(std::string_view typed, std::vector<std::string> after = {}) {
    std::vector<std::string> keys = testing_support::typedLine(typed, {"F4"});
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
}

TEST(Lesson6NumberScreen, ATypedNumberIsShownInEveryCode) {
    const auto run = runLesson6(numberKeys("2026"));
    const auto& trace = run.trace();
    EXPECT_EQ(textAt(trace, 110, 318), "0010 0000 0010 0110");
    EXPECT_EQ(textAt(trace, 110, 330), "0010 0000 0010 1100");
    EXPECT_EQ(textAt(trace, 110, 342), "0101 0011 0101 1001");
    EXPECT_EQ(textAt(trace, 110, 358), "11111101010");
    EXPECT_EQ(textAt(trace, 110, 370), "10000011111");
    EXPECT_EQ(textAt(trace, 250, 318), "16 Bit");
    EXPECT_EQ(textAt(trace, 250, 358), "11 Bit");
    // The conversion shows dual and Gray a second time, one digit per cell, so these rows are
    // collected cell by cell instead of as one text.
    EXPECT_EQ(digitRow(trace, kGrayDigitsX, kGrayRowY), "10000011111");
    EXPECT_EQ(digitRow(trace, kGrayDigitsX, kDualRowY), "11111101010");
    EXPECT_EQ(textAt(trace, 4, 466), "Zahl");  // the mode's footer
}

// RIGHT adds one and LEFT takes one away. At 9999 and at 0 the number stays put instead of
// wrapping round.
TEST(Lesson6NumberScreen, ArrowsStepTheNumberAndStopAtTheEnds) {
    EXPECT_EQ(textAt(runLesson6(numberKeys("2026", {"RIGHT", "RIGHT", "LEFT"})).trace(), 110, 358),
              "11111101011");  // 2027
    EXPECT_EQ(textAt(runLesson6(numberKeys("9999", {"RIGHT"})).trace(), 110, 318),
              "1001 1001 1001 1001");
    // The first LEFT goes from 1 to 0 and the second changes nothing. Zero keeps one full tetrade
    // but only one dual bit.
    const auto atZero = runLesson6(numberKeys("1", {"LEFT", "LEFT"}));
    EXPECT_EQ(textAt(atZero.trace(), 110, 358), "0");
    EXPECT_EQ(textAt(atZero.trace(), 110, 318), "0000");
}

TEST(Lesson6NumberScreen, RefusedLinesGetAHintAndTheQuestionAgain) {
    struct Case {
        std::string_view typed;
        TypedNumber kind;
    };
    for (const Case& c : {Case{"", TypedNumber::Empty}, Case{"-12", TypedNumber::Negative},
                          Case{"1.5", TypedNumber::Fraction}, Case{"x7", TypedNumber::NotANumber},
                          Case{"12345", TypedNumber::TooLarge}}) {
        const auto run = runLesson6(numberKeys(c.typed));
        EXPECT_EQ(textAt(run.trace(), 5, kHintY), std::string(refusalHint(c.kind))) << c.typed;
        // The row label of the codes must not appear, so a refused line is not coded even briefly.
        EXPECT_EQ(timesDrawn(run.trace(), "BCD (8-4-2-1)"), 0) << c.typed;
        // The question is asked again: the input cells are cleared and the
        // prompt printed anew.
        EXPECT_EQ(promptsAsked(run.trace()), 2) << c.typed;
    }
    // A good number afterwards clears the hint and is coded.
    const auto later = runLesson6(numberKeys("-1", testing_support::typedLine("45")));
    // "45" is typed without another F4, which works only because the refusal has left the question
    // open.
    EXPECT_EQ(textAt(later.trace(), 110, 318), "0100 0101");
}

TEST(Lesson6NumberScreen, AFifthDigitIsRefusedNotDropped) {
    // Typing used to stop after four characters, so 12345 became 1234.
    const auto run = runLesson6(numberKeys("12345"));
    // No dual code was drawn at all, neither for 12345 nor for a shortened 1234.
    EXPECT_EQ(textAt(run.trace(), 110, 358), "<nothing>");
    // The red number covers only four digits: the longer line is erased.
    const auto shown = runLesson6(numberKeys("00000045"));
    // Eight characters are accepted here because the value counts and not the length of the line:
    // 00000045 is 45.
    EXPECT_EQ(textAt(shown.trace(), 110, 318), "0100 0101");
}

TEST(Lesson6NumberScreen, EscTakesTheQuestionBack) {
    // Before the first number: back to the table.
    const auto first = runLesson6({"F4", "1", "2", "ESC"});
    // The footer shows which mode is active: "Zeile wählen" belongs to the table and "Zahl" to the
    // number mode.
    EXPECT_EQ(textAt(first.trace(), 4, 466), std::string("Zeile wählen"_cp));
    EXPECT_EQ(timesDrawn(first.trace(), "BCD (8-4-2-1)"), 0);
    // With a number shown: it stays, and the arrows go on stepping it.
    const auto later = runLesson6(numberKeys("41", {"F4", "9", "ESC", "RIGHT"}));
    // The 9 typed before ESC is dropped, and RIGHT steps the old number from 41 to 42.
    EXPECT_EQ(textAt(later.trace(), 110, 318), "0100 0010");
    EXPECT_EQ(textAt(later.trace(), 4, 466), "Zahl");
}

TEST(Lesson6NumberScreen, ReturnGoesBackToTheTableAndF4AsksAgain) {
    const auto back = runLesson6(numberKeys("77", {"RET"}));
    EXPECT_EQ(textAt(back.trace(), 4, 466), std::string("Zeile wählen"_cp));
    EXPECT_FALSE(back.next) << "RETURN in the mode must not leave the lesson";
    // The second F4 comes while 77 is still shown. The new number replaces it without a detour
    // through the table.
    const auto again = runLesson6(numberKeys("77", testing_support::typedLine("5", {"F4"})));
    EXPECT_EQ(textAt(again.trace(), 110, 318), "0101");
}

}  // namespace
}  // namespace lesson6

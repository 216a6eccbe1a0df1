// Every accepted and refused answer form.
#include <gtest/gtest.h>

#include "exercises/answer_check.h"
#include "exercises/round.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {
namespace {

// Feeds typed answers to checkAnswer and compares the verdict, and whether a hint comes with it,
// with tables of expected results. The first table uses hand-made answers, one per form, to pin
// down the syntax. The second uses tasks drawn from the round generator, so it also covers the
// units, alternatives and special hints those tasks bring along. The remaining tests check the
// exact German hint texts and that generated sampling tasks keep away from the disputed limit.
const Answer kDual{.form = AnswerForm::Dual, .value = 5, .maxDigits = 8};
// With exactDigits set, a missing leading digit is a malformed answer, while kDual, which has only
// an upper limit, takes "101" and "00000101" alike.
const Answer kWord{.form = AnswerForm::Dual, .value = 0x80, .exactDigits = 8, .maxDigits = 8};
const Answer kDecimal{.form = AnswerForm::Decimal, .value = -7, .maxDigits = 3};
const Answer kHex{.form = AnswerForm::Hex, .value = 0x7E3, .maxDigits = 4};
const Answer kYesNo{.form = AnswerForm::YesNo, .value = 1};
// Quotient and remainder are both typed as dual numbers: 13 is 1101 and 2 is 10, so "13 R 2" is
// malformed, not wrong.
const Answer kDivision{
    .form = AnswerForm::QuotientRemainder, .value = 13, .second = 2, .maxDigits = 8};
const Answer kCharacter{.form = AnswerForm::YesNoCharacter, .value = 0, .second = 'G'};
// Two separate values count as right, not the range between them: 48 and 50 pass, 49 is wrong.
const Answer kNoise{.form = AnswerForm::Decimal, .value = 48, .alternative = 50, .maxDigits = 3};

struct Case {
    const Answer* answer;
    std::string_view typed;
    Verdict verdict;
};

// Wrong means the input was readable but has another value; Malformed means it could not be taken
// as an answer of this form.
constexpr auto R = Verdict::Right, W = Verdict::Wrong, M = Verdict::Malformed;

// Limits apply to digits, not characters: "0000 0101" has nine characters but eight digits and
// passes, and "0x7E3" fits a limit of four. Letter case is ignored for hex digits and for yes or
// no, but not for the character itself, so "n g" is wrong where 'G' is expected.
const Case kCases[] = {
    {&kDual, "101", R},
    {&kDual, "0000 0101", R},
    {&kDual, "  1 0 1 ", R},
    {&kDual, "110", W},
    {&kDual, "1021", M},
    {&kDual, "", M},
    {&kDual, "   ", M},
    {&kDual, "000000101", M},  // nine digits
    {&kDual, "0x5", M},
    {&kWord, "10000000", R},
    {&kWord, "1000 0000", R},
    {&kWord, "10000001", W},
    {&kWord, "1000000", M},  // a word shorter than its width gets a hint
    {&kWord, "010000000", M},
    {&kDecimal, "-7", R},
    {&kDecimal, "- 7", R},
    {&kDecimal, "7", W},
    {&kDecimal, "-07", R},
    {&kDecimal, "7a", M},
    {&kDecimal, "-", M},
    {&kDecimal, "1234", M},
    {&kDecimal, "3,5", M},
    {&kHex, "7E3", R},
    {&kHex, "7e3", R},
    {&kHex, "0x7E3", R},
    {&kHex, "0X7e3", R},
    {&kHex, "7E3h", R},
    {&kHex, "07e3H", R},
    {&kHex, "7E4", W},
    {&kHex, "7G3", M},
    {&kHex, "0x", M},
    {&kHex, "0x7E3h", M},
    {&kHex, "107E3", M},
    {&kYesNo, "j", R},
    {&kYesNo, "J", R},
    {&kYesNo, "ja", R},
    {&kYesNo, "n", W},
    {&kYesNo, "Nein", W},
    {&kYesNo, "x", M},
    {&kYesNo, "jn", M},
    {&kDivision, "1101 R 10", R},
    {&kDivision, "1101 r 10", R},
    {&kDivision, "1101 10", R},
    {&kDivision, "1101R10", R},
    {&kDivision, "1101 R 11", W},
    {&kDivision, "1100 10", W},
    {&kDivision, "1101", M},
    {&kDivision, "13 R 2", M},
    {&kDivision, "1101 R", M},
    {&kDivision, "1 1 R 1", M},
    {&kCharacter, "n G", R},
    {&kCharacter, "N  G", R},
    {&kCharacter, "n g", W},
    {&kCharacter, "j G", W},
    {&kCharacter, "n", M},
    {&kCharacter, "nG", R},
    {&kCharacter, "nein G", R},
    {&kCharacter, "NeinG", R},
    {&kCharacter, "ja G", W},
    {&kCharacter, "n GG", M},
    {&kNoise, "48", R},
    {&kNoise, "50", R},
    {&kNoise, "49", W},
    {&kDual, "00000101", R},  // leading zeros to a whole byte
};

TEST(AnswerCheck, AcceptedAndRefusedForms) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.typed));
        const Checked checked = checkAnswer(*c.answer, c.typed);
        EXPECT_EQ(checked.verdict, c.verdict);
        // A malformed answer says what to type; a verdict needs no hint.
        EXPECT_EQ(checked.hint.empty(), c.verdict != Verdict::Malformed);
    }
}

// The answers of real tasks, each with the verdict it must get: the forms
// a pupil writes who has the right result, and the near misses.
TEST(AnswerCheck, RealTasksTakeEveryRightForm) {
    // Searches the rounds from number 0 upwards and returns a copy of the first task with this id.
    // An id that no round asks is reported as a failure, and the empty Task returned then only
    // lets the test run on.
    const auto task = [](Kind kind, int level, std::string_view id) {
        for (int number = 0; number <= kLargestRoundNumber; ++number)
            for (Task& t : generateRound(kind, level, number, kLongestRound))
                if (t.id == id) return t;
        ADD_FAILURE() << "no round asks " << id;
        return Task{};
    };
    // In the weights 2-4-2-1 both 1011 (2 + 2 + 1) and 0101 (4 + 1) make 5, but only the first is
    // the Aiken code word. 1100 makes 6 and is plainly wrong.
    const Task aiken5 = task(Kind::Codes, 1, "codes/Aiken/5");
    // Three rules give three right values for 16 bits: 6 * 16 = 96, 6.02 * 16 = 96.32, and 96.32 +
    // 1.76 = 98.08. Rounded forms of these pass too.
    const Task sn16 = task(Kind::Sampling, 3, "sampling/sn/16");
    // 103 = 12 * 8 + 7, so the right answer is 1100 remainder 111.
    const Task division = task(Kind::MultiplyDivide, 3, "mul-div/1100111:1000");  // 103 : 8
    const Task dual12 = task(Kind::DecimalToDual, 1, "dec-dual/12");
    const Task volts = task(Kind::PcmWord, 2, "pcm/word/11001");  // -7 V after its sign bit
    // 22 * 12 = 264; the unit may be left out, but a different one is malformed.
    const Task rate = task(Kind::Sampling, 3, "sampling/rate/22/12");
    // 110 0001 holds three ones, so the parity bit 1 makes their number even.
    const Task parityBit = task(Kind::Parity, 1, "parity/bit/110 0001");
    // A sum of Stufe 3 that overflows and one that fits, from round 0.
    Task overflow, fits;
    // The conditional picks the variable to assign to, so each ends up with the last matching task
    // of the round.
    for (const Task& t : generateRound(Kind::TwosComplement, 3, 0, kLongestRound))
        if (t.answer.overflowAllowed) (t.answer.overflow ? overflow : fits) = t;
    // Both kinds must occur in round 0, or the overflow cases below would test an empty task. If
    // the generator's output changes, another round number may be needed here.
    ASSERT_TRUE(overflow.answer.overflow);
    ASSERT_TRUE(fits.answer.overflowAllowed && !fits.answer.overflow);
    // Kept in a named string because TaskCase stores only a view of the typed text.
    const std::string leftWord = dualText(static_cast<unsigned long>(overflow.answer.value), 8);
    struct TaskCase {
        const Task* task;
        std::string_view typed;
        Verdict verdict;
    };
    // For a sum that overflows, the word for overflow is the right answer and the eight-digit
    // result is wrong. For one that fits it is the other way round, and claiming an overflow is
    // then a wrong answer, not a malformed one.
    const TaskCase cases[] = {
        {&aiken5, "1011", R},
        {&aiken5, "0101", M},  // 2421 weights right, but 5 ... 9 begin with 1
        {&aiken5, "1100", W},
        {&sn16, "96", R},    // 6 dB per bit
        {&sn16, "96,3", R},  // 6,02 dB per bit
        {&sn16, "98", R},    // 6,02 dB per bit + 1,76 dB
        {&sn16, "98,1", R},
        {&sn16, "98,08", R},  // as the worked solution writes it
        {&sn16, "98.08", R},
        {&sn16, "98 dB", R},
        {&sn16, "98dB", R},
        {&sn16, "97", W},  // no rule rounds to it
        {&sn16, "98,2", W},
        {&sn16, "98 V", M},
        {&division, "1100 R 111", R},
        {&division, "1100 Rest 111", R},
        {&division, "1100 REST 111", R},
        {&division, "1100 rest 111", R},
        {&division, "1100 r 111", R},
        {&dual12, "1100", R},
        {&dual12, "00001100", R},
        {&dual12, "0000 1100", R},
        {&volts, "-7", R},
        {&volts, "-7 V", R},
        {&volts, "-7 dB", M},
        {&rate, "264", R},
        {&rate, "264 kbit/s", R},
        {&rate, "264 kHz", M},
        {&parityBit, "1", R},
        {&parityBit, "0", W},
        {&parityBit, "01", M},
        {&overflow, "Überlauf"_cp, R},
        {&overflow, "ÜBERLAUF"_cp, R},
        {&overflow, "ueberlauf", R},
        {&overflow, leftWord, W},  // the word the adder leaves
        {&fits, fits.rightText, R},
        {&fits, "Überlauf"_cp, W},
    };
    for (const TaskCase& c : cases) {
        // The same input occurs with several tasks, so the trace needs the task's id as well.
        SCOPED_TRACE(c.task->id + ": " + std::string(c.typed));
        const Checked checked = checkAnswer(c.task->answer, c.typed);
        EXPECT_EQ(checked.verdict, c.verdict) << checked.hint;
        EXPECT_EQ(checked.hint.empty(), c.verdict != Verdict::Malformed);
    }
    // The general verdict checks only ask for some hint; these compare the full wording, so a
    // changed text must be changed here too.
    EXPECT_EQ(checkAnswer(aiken5.answer, "0101").hint,
              "Richtig gewichtet, aber der Aiken-Code schreibt 5 ... 9 mit führender 1 (und 0 ... "
              "4 mit führender 0)."_cp);
    EXPECT_EQ(checkAnswer(sn16.answer, "98 V").hint, "Die Einheit ist hier dB.");
    EXPECT_EQ(checkAnswer(parityBit.answer, "01").hint, "Ein Bit: 0 oder 1.");
    EXPECT_EQ(parityBit.answer.expects, "ein Bit: 0 oder 1");
}

TEST(AnswerCheck, NoSamplingTaskSitsOnTheLimit) {
    // fs = 2 fmax is "enough" in some books and not in others: no marked
    // task asks it, and the screen states the rule it marks by.
    for (int number = 0; number < 2000; ++number)
        for (const Task& t : generateRound(Kind::Sampling, 2, number, kLongestRound)) {
            // At equality the verdict would depend on the textbook, so neither answer could fairly
            // be marked wrong.
            EXPECT_NE(t.data.a, 2 * t.data.b) << t.id;
            EXPECT_NE(t.answer.expects.find("fs > 2"), std::string_view::npos);
        }
}

// One input for each of three faults: a digit outside the number system, seven digits where eight
// are required, and an empty line.
TEST(AnswerCheck, HintsNameTheFault) {
    EXPECT_EQ(checkAnswer(kDual, "1021").hint, "Eine Dualzahl hat nur die Ziffern 0 und 1.");
    EXPECT_EQ(checkAnswer(kWord, "1000000").hint, "Das Wort hat genau 8 Stellen.");
    EXPECT_EQ(checkAnswer(kDual, "").hint, "Bitte eine Antwort eingeben.");
}

}  // namespace
}  // namespace exercises

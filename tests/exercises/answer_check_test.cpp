// Every accepted and refused answer form.
#include <gtest/gtest.h>

#include "exercises/answer_check.h"

namespace exercises {
namespace {

// Leading zeros count as digits but blanks do not, so "0000 0101" just fits into maxDigits.
const Answer kDual{.form = AnswerForm::Dual, .value = 5, .maxDigits = 8};
// exactDigits demands the full width, whereas kDual also takes the bare 101.
const Answer kWord{.form = AnswerForm::Dual, .value = 0x80, .exactDigits = 8, .maxDigits = 8};
const Answer kDecimal{.form = AnswerForm::Decimal, .value = -7, .maxDigits = 3};
// A prefix 0x or a suffix h may mark the base, but not both. Neither counts towards the four
// digits: "07e3H" passes, "107E3" does not.
const Answer kHex{.form = AnswerForm::Hex, .value = 0x7E3, .maxDigits = 4};
// Value 1 stands for yes, so "n" is well formed but wrong.
const Answer kYesNo{.form = AnswerForm::YesNo, .value = 1};
// Both parts are typed in binary, 13 as 1101 and 2 as 10, which makes "13 R 2" malformed. The R
// may be missing if a blank separates the parts.
const Answer kDivision{
    .form = AnswerForm::QuotientRemainder, .value = 13, .second = 2, .maxDigits = 8};
// Value 0 stands for no, so "n G" is right. The letter for no may be upper case, but the character
// itself must match in case.
const Answer kCharacter{.form = AnswerForm::YesNoCharacter, .value = 0, .second = 'G'};
// Either 48 or 50 is right, but not the 49 between them.
const Answer kNoise{.form = AnswerForm::Decimal, .value = 48, .alternative = 50, .maxDigits = 3};

struct Case {
    const Answer* answer;
    std::string_view typed;
    Verdict verdict;
};

// Wrong is an answer that can be read but has another value; Malformed is one that does not fit
// the form.
constexpr auto R = Verdict::Right, W = Verdict::Wrong, M = Verdict::Malformed;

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
    {&kCharacter, "nG", M},
    {&kCharacter, "n GG", M},
    {&kNoise, "48", R},
    {&kNoise, "50", R},
    {&kNoise, "49", W},
};

TEST(AnswerCheck, AcceptedAndRefusedForms) {
    for (const Case& c : kCases) {
        // Adds the typed text to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(std::string(c.typed));
        const Checked checked = checkAnswer(*c.answer, c.typed);
        EXPECT_EQ(checked.verdict, c.verdict);
        // A malformed answer says what to type; a verdict needs no hint.
        EXPECT_EQ(checked.hint.empty(), c.verdict != Verdict::Malformed);
    }
}

TEST(AnswerCheck, HintsNameTheFault) {
    EXPECT_EQ(checkAnswer(kDual, "1021").hint, "Eine Dualzahl hat nur die Ziffern 0 und 1.");
    // Seven digits were typed; the 8 in the hint agrees with exactDigits.
    EXPECT_EQ(checkAnswer(kWord, "1000000").hint, "Das Wort hat genau 8 Stellen.");
    EXPECT_EQ(checkAnswer(kDual, "").hint, "Bitte eine Antwort eingeben.");
}

}  // namespace
}  // namespace exercises

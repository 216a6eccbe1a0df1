/*
 * Checks the question that RET opens from the menu: its tones, place and colour, and what each
 * answer leads to. Key 0 of a script opens the question and key 1 answers it, so the trace is cut
 * at those two numbers.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_trace.h"
#include "tests/support/screen_run.h"

namespace {

using shell_test::afterKey;
using shell_test::countOp;
using shell_test::tones;
using Tones = std::vector<std::pair<int, int>>;

const Tones kOpening{{698, 3}, {440, 3}, {1046, 5}};
// The opening with its outer first numbers swapped: 698 and 1046 change places, while 440 and the
// second numbers 3, 3, 5 stay.
const Tones kClosing{{1046, 3}, {440, 3}, {698, 5}};

TEST(ExitConfirmation, OpensWithThreeTonesAndTheQuestionInRed) {
    const auto asked = afterKey(testing_support::runProgram({"RET"}).trace, 0);
    EXPECT_EQ(tones(asked), kOpening);
    const auto* question = shell_test::findText(
        asked, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->colour, 12);  // colRed of scheme c
    EXPECT_EQ(question->y, 440);
    EXPECT_EQ(question->x, 50);
}

TEST(ExitConfirmation, AnswersEndWithOrWithoutTonesOrReturnToTheMenu) {
    // There are three kinds of answer: RET and j in either case end with tones, n in either case
    // goes back, and the other keys listed end silently.
    const struct {
        const char* key;
        bool ends;
        Tones tonesAfterAnswer;
    } cases[] = {
        {"RET", true, kClosing}, {"j", true, kClosing}, {"J", true, kClosing}, {"n", false, {}},
        {"N", false, {}},        {"ESC", true, {}},     {"SPACE", true, {}},   {"x", true, {}},
        {"0", true, {}},         {"UP", true, {}},      {"F3", true, {}},
    };
    for (const auto& c : cases) {
        const auto result = testing_support::runProgram({"RET", c.key});
        const auto answered = afterKey(result.trace, 1);
        EXPECT_EQ(result.programEnded, c.ends) << c.key;
        EXPECT_EQ(result.exitStatus, 0) << c.key;
        EXPECT_EQ(tones(answered), c.tonesAfterAnswer) << c.key;
        // "n" draws the whole menu again.
        EXPECT_EQ(countOp(answered, "clearScreen"), c.ends ? 0 : 1) << c.key;
        // The exit has to be the last record, so nothing may be drawn or sounded after it.
        if (c.ends) {
            EXPECT_EQ(answered.back().op, "exit") << c.key;
        }
    }
}

}  // namespace

// The line-code tasks: their right answers written out by hand, the forms
// an answer of pulses may take, and the worked solutions' reasons.
#include <gtest/gtest.h>

#include <string>

#include "exercises/answer_check.h"
#include "exercises/kind_tasks.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {
namespace {

// Compares the edge tasks of the three line-code levels with literal ids, prompts, answers and
// solution lines. The tests reach their tasks through edge, which builds the three lists once, on
// its first call, and hands out references into them that stay valid afterwards. The level counts
// from 1 and must be 1 to 3, while the index counts from 0 and at() throws if it is too large.
// Since tasks are picked by index, the order of the edge lists is part of what is tested.
const Task& edge(int level, std::size_t index) {
    static const std::vector<Task> tasks[] = {lineCodesEdges(1), lineCodesEdges(2),
                                              lineCodesEdges(3)};
    return tasks[level - 1].at(index);
}

TEST(LineCodeTasks, TheEdgeTasksAnswersAsTheTextbooksGiveThem) {
    const struct {
        int level;
        std::size_t index;
        std::string_view id, prompt, right;
    } cases[] = {
        {1, 0, "line-codes/nrz/00000000", "Welche 8 Bit zeigt das NRZ-Signal?", "00000000"},
        {1, 2, "line-codes/nrz/10101010", "Welche 8 Bit zeigt das NRZ-Signal?", "10101010"},
        {2, 0, "line-codes/manchester/00000000",
         "Welche 8 Bit zeigt das Manchester-Signal (IEEE 802.3)?", "00000000"},
        {2, 1, "line-codes/convention/falling/10110010",
         "Manchester-Signal von 1011 0010: nach IEEE 802.3 (j/n)?", "n"},
        // 1 0000 11 0000 0 from a last pulse of -U: 000V, then B00V.
        {3, 0, "line-codes/hdb3/100001100000", "HDB3 von 1000 0110 0000: Impulse (+, 0, -) = ?",
         "+000+-+-00-0"},
        {3, 1, "line-codes/ami/11111111", "AMI von 1111 1111: Impulse (+, 0, -) = ?", "+-+-+-+-"},
        // The first pulse turned over repeats the -U before the pattern.
        {3, 2, "line-codes/violation/10000001/1",
         "Empfangenes AMI-Signal: bei welchem Bit (1 ... 8) zeigt sich die Verletzung?", "1"},
    };
    for (const auto& c : cases) {
        const Task& t = edge(c.level, c.index);
        // The id is compared first, so that an edge list in another order shows up as a different
        // task and not merely as a different answer.
        EXPECT_EQ(t.id, c.id);
        EXPECT_EQ(t.prompt, c.prompt) << c.id;
        EXPECT_EQ(t.rightText, c.right) << c.id;
        EXPECT_EQ(checkAnswer(t.answer, t.rightText).verdict, Verdict::Right) << c.id;
    }
    // Manchester with 1 = falling edge: all ones read back as ones.
    EXPECT_EQ(edge(2, 2).rightText, "11111111");
}

TEST(LineCodeTasks, PulsesAreTypedOnePerBitWithBlanksAllowed) {
    const Task& hdb3 = edge(3, 0);
    // "+000+-+-00+0" has twelve valid signs with one pulse turned over, so it is Wrong. Eleven or
    // thirteen signs, an "x", or a "1" in place of a pulse make the input Malformed.
    const struct {
        std::string_view typed;
        Verdict verdict;
    } cases[] = {
        {"+000+-+-00-0", Verdict::Right},      {"+000 +-+- 00-0", Verdict::Right},
        {"  +000+-+-00-0 ", Verdict::Right},   {"+000+-+-00+0", Verdict::Wrong},
        {"+000+-+-00-", Verdict::Malformed},  // a bit short
        {"+000+-+-00-00", Verdict::Malformed}, {"+000+-+-00-x", Verdict::Malformed},
        {"1000+-+-00-0", Verdict::Malformed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkAnswer(hdb3.answer, c.typed).verdict, c.verdict) << c.typed;
    EXPECT_EQ(checkAnswer(hdb3.answer, "+000+-").hint,
              "Für jedes Bit ein Zeichen +, 0 oder -, genau 12, z. B. +0-0"_cp);
}

TEST(LineCodeTasks, TheWorkedSolutionGivesEachSubstitutionWithItsReason) {
    std::vector<std::string> lines;
    // The loop binds directly to the member of the returned solution, which keeps the whole
    // temporary alive until the loop ends.
    for (const SolutionLine& line : workedSolution(edge(3, 0)).lines) lines.push_back(line.text);
    // The first substitution counts bit 1 as the one pulse so far and copies its +, giving 000+.
    // Bits 6 and 7 then follow as - and +, two pulses since that V, so the second begins with the
    // alternating - and becomes -00-. The last bit adds the closing 0.
    const std::vector<std::string> expected = {
        "Bits: 100001100000; vor dem Muster war der letzte Impuls -U",
        std::string("HDB3: vier Nullen werden 000V oder B00V; V hat die Polarität des Impulses "
                    "davor"_cp),
        "Bit 2 bis 5: 1 Impuls seit dem letzten V (ungerade): 000V, V = + (wie der Impuls davor)",
        "Bit 8 bis 11: 2 Impulse seit dem letzten V (gerade): B00V, B = - (wechselt), V = - (wie "
        "B)",
        "Impulse: +000+-+-00-0",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace exercises

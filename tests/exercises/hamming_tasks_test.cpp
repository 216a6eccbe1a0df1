// The Hamming-Code tasks: their right answers against the code's own rules,
// the forms an answer is accepted in, and the worked solution's result.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "exercises/answer_check.h"
#include "exercises/kind_tasks.h"
#include "exercises/round.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace exercises {
namespace {

// Checks the Hamming tasks from several sides: typed forms against hand-built answers, generated
// rounds against the flipped bits stored in each task's data, and fixed edge tasks against literal
// texts. Wherever a generated task is at hand, its right text is also passed through checkAnswer
// and compared with the last line of workedSolution, so generator, checker and explanation have to
// agree. The final test drives the exercise screen with key presses and reads the texts drawn from
// its trace. R, W and M only keep the case table narrow.
constexpr auto R = Verdict::Right, W = Verdict::Wrong, M = Verdict::Malformed;

TEST(HammingTasks, ErrorsAndPositionAreTypedAsOneNumberOrTwo) {
    const Answer one{.form = AnswerForm::ErrorsAndPosition, .value = 1, .second = 5};
    const Answer two{.form = AnswerForm::ErrorsAndPosition, .value = 2};
    struct Case {
        const Answer* answer;
        const char* typed;
        Verdict verdict;
    };
    // Malformed marks input that cannot be an answer in this form: "1" lacks its position, "1 9"
    // and "1 0" lie outside positions 1 to 8. "1 6" and, for the one-error answer, "2" are
    // complete answers and therefore Wrong.
    const Case cases[] = {
        {&one, "1 5", R}, {&one, " 1,5 ", R}, {&one, "1, 5", R}, {&one, "1 6", W},
        {&one, "2", W},   {&one, "1", M},     {&one, "1 9", M},  {&one, "1 0", M},
        {&one, "5", M},   {&one, "1 5 7", M}, {&one, "eins", M}, {&two, "2", R},
        {&two, " 2 ", R}, {&two, "1 3", W},   {&two, "2 3", M},  {&two, "3", M},
        {&two, "", M},    {&two, ",", M},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkAnswer(*c.answer, c.typed).verdict, c.verdict) << c.typed;
    EXPECT_EQ(cp437::toUtf8(checkAnswer(one, "x").hint),
              "Die Zahl der Fehler, bei einem Fehler dazu seine Stelle: z. B. 1 5 oder 2.");
}

// Every task of many rounds of each level answered as the rules say.
TEST(HammingTasks, RightAnswersFollowFromTheFlippedBits) {
    for (int level = 1; level <= kLevelCount; ++level)
        for (int number = 0; number < 40; ++number)
            for (const Task& t : generateRound(Kind::Hamming, level, number, 20)) {
                SCOPED_TRACE(t.id);
                const TaskData& d = t.data;
                const int flips = std::popcount(d.flipped);
                // Bit 0 stands for position 1, hence the + 1: a mask of 0b0010000 has four
                // trailing zeros and gives 5. With no flip or two flips the value stays 0, so a
                // position task without an error must have the right text "0".
                const int flipped = flips == 1 ? std::countr_zero(d.flipped) + 1 : 0;
                switch (d.variant) {
                    case Variant::HammingWord: EXPECT_EQ(t.rightText.size(), 7u); break;
                    case Variant::HammingPosition:
                        EXPECT_EQ(t.rightText, std::to_string(flipped));
                        break;
                    case Variant::HammingData: {
                        // The data sent, whichever bit was flipped.
                        std::string sent;
                        // Goes from the highest of the four bits down, so that d.a = 1 is written
                        // "0001", with d1 first.
                        for (int bit = 3; bit >= 0; --bit) sent += (d.a >> bit) & 1 ? '1' : '0';
                        EXPECT_EQ(t.rightText, sent);
                        break;
                    }
                    case Variant::HammingExtended:
                        // Two flips are answered by their count alone. A single one adds its
                        // position: the mask 0x80 gives "1 8".
                        EXPECT_EQ(t.rightText,
                                  flips == 2 ? std::string("2") : "1 " + std::to_string(flipped));
                        break;
                    default: ADD_FAILURE() << "not a Hamming variant";
                }
                EXPECT_EQ(checkAnswer(t.answer, t.rightText).verdict, R);
                // The worked solution ends in the right answer.
                const WorkedSolution w = workedSolution(t);
                // Must be an ASSERT, because back() on an empty vector is undefined.
                ASSERT_FALSE(w.lines.empty());
                EXPECT_EQ(w.lines.back().style, SolutionLine::Style::Result);
                EXPECT_EQ(w.lines.back().text, t.rightText);
            }
}

TEST(HammingTasks, LevelOneAsksForTheWholeWordPositionOneFirst) {
    const std::vector<Task> edges = hammingEdges(1);
    ASSERT_FALSE(edges.empty());
    const Task& t = edges.front();  // data 0001
    EXPECT_EQ(cp437::toUtf8(t.prompt),
              "Daten d1 d2 d3 d4 = 0001: Codewort p1 p2 d1 p4 d2 d3 d4 = ?");
    // Only d4 is 1. It stands at position 7 = 4 + 2 + 1, so all three checks cover it and p1, p2
    // and p4 each become 1.
    EXPECT_EQ(t.rightText, "1101001");
    EXPECT_EQ(checkAnswer(t.answer, "110 1001").verdict, R);
    EXPECT_EQ(checkAnswer(t.answer, "1001011").verdict, W);  // written the other way round
    EXPECT_EQ(checkAnswer(t.answer, "1101").verdict, M);     // only four bits
    const WorkedSolution w = workedSolution(t);
    ASSERT_GE(w.lines.size(), 4u);
    EXPECT_EQ(cp437::toUtf8(w.lines[1].text), "p1: Stellen 3, 5, 7 = 0 0 1: 1 Eins, also p1 = 1");
}

TEST(HammingTasks, TheExtendedCodesTwoErrorsAreCountedNotPlaced) {
    const std::vector<Task> edges = hammingEdges(3);
    ASSERT_GE(edges.size(), 2u);
    EXPECT_EQ(edges[0].rightText, "2");
    EXPECT_EQ(edges[1].rightText, "1 8");  // the overall parity bit alone
    const WorkedSolution w = workedSolution(edges[0]);
    bool named = false;
    // Searches all lines for the sentence, so the test does not depend on where in the solution it
    // stands.
    for (const SolutionLine& line : w.lines)
        named =
            named || cp437::toUtf8(line.text) ==
                         "Gesamtparität gerade, Syndrom nicht 0: zwei Fehler, nicht korrigierbar";
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace exercises

namespace exercises {
namespace {

// Before the answer the picture shows the word only: the checks, their ones
// and the syndrome's bit would give it away (in a test above all).
TEST(HammingTaskScreen, ChecksAppearWithTheAnswerOnly) {
    // Both runs start with the same two keys, so the typed answer and RET are the only difference
    // between the two traces.
    const auto before = testing_support::runScreens(screens::Screen{"exercises"}, {"UP", "h"});
    const auto after =
        testing_support::runScreens(screens::Screen{"exercises"}, {"UP", "h", "9", "RET"});
    const auto checksIn = [](const headless::ScriptResult& r) {
        int found = 0;
        for (const auto& t : testing_support::drawnTexts(r.trace))
            if (t.text.starts_with("Gruppe p")) ++found;
        return found;
    };
    EXPECT_EQ(checksIn(before), 0);
    // The count of 3 also shows that the searched prefix is the one really drawn; without it, the
    // zero above would pass for a misspelt prefix too.
    EXPECT_EQ(checksIn(after), 3);
}

}  // namespace
}  // namespace exercises

// The exercises on the headless machine, from the main menu on: a whole
// round with right, wrong and malformed answers, its result screen, and the
// ways back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/exercise_menu.h"
#include "gfx/cp437.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using testing_support::timesDrawn;

std::vector<std::string> keys(std::string_view text) { return testing_support::tokensOf(text); }

int tones(const gfx::Trace& trace) {
    return static_cast<int>(
        std::count_if(trace.records().begin(), trace.records().end(),
                      [](const gfx::TraceRecord& r) { return r.op == "tone"; }));
}

// Round 4711 of "Dualzahl in Dezimalzahl", Stufe 2, 5 tasks:
// 01101000 = 104, 11111111 = 255, 00000010 = 2, 10100100 = 164, 00000000 = 0.
const std::string kRound =
    "u n A n n a RET r 4 7 1 1 RET UP a a 2 "
    "1 0 4 RET SPACE "           // right
    "5 1 RET SPACE "             // wrong: 255
    "RET x RET BS 2 RET SPACE "  // empty and malformed, then right
    "1 6 4 RET SPACE "           // right
    "0 RET SPACE";               // right

TEST(ExerciseScreens, ARoundScoresAndListsEveryTask) {
    const auto run = testing_support::runProgram(keys(kRound));
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(timesDrawn(t, "4 von 5 richtig"), 1);
    EXPECT_GE(timesDrawn(t, "Anna"), 11);  // on every task screen and the result
    EXPECT_GE(timesDrawn(t, "Runde 4711"), 5);
    EXPECT_EQ(timesDrawn(t, "Dualzahl in Dezimalzahl - Stufe 2"), 5);
    // The table: each task with the answer typed and the right one.
    for (const char* text : {"01101000 (dual) = ? (dezimal)", "11111111 (dual) = ? (dezimal)",
                             "00000010 (dual) = ? (dezimal)", "104", "51", "255", "164"})
        EXPECT_GE(timesDrawn(t, text), 1) << text;
    EXPECT_EQ(timesDrawn(t, "falsch"), 1);
    // Four right answers: the verdict on their task screens and the mark in the table.
    EXPECT_EQ(timesDrawn(t, "richtig"), 8);
    // A tone for each right answer; the wrong one shows its worked solution.
    EXPECT_EQ(tones(t), 4);
    EXPECT_EQ(timesDrawn(t, "leider falsch"), 1);
    EXPECT_EQ(timesDrawn(t, "11111111 = 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1 = 255"), 1);
    // The empty line and the letter are hints, not mistakes.
    EXPECT_EQ(timesDrawn(t, "Bitte eine Antwort eingeben."), 1);
    EXPECT_EQ(timesDrawn(t, "Bitte nur Ziffern eingeben, z. B. 42 oder -7."), 1);
    // After task 1, at task 2, after its wrong answer, at task 3.
    EXPECT_EQ(timesDrawn(t, "richtig: 1"), 4);
}

TEST(ExerciseScreens, EscapeTakesTheQuestionBackAndReturnLeavesInTwoPresses) {
    // ESC in a task: back to the exercise menu, nothing counted; RETURN there
    // shows the caption, the next key the main menu.
    const auto run = testing_support::runProgram(keys("U 1 1 ESC RET x"));
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(timesDrawn(t, ">>>>>          Übungen mit Auswertung          <<<<<"_cp), 2);
    EXPECT_EQ(timesDrawn(t, testing_support::kLessonCaption), 1);
    EXPECT_EQ(
        timesDrawn(
            t, ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp),
        2);
}

TEST(ExerciseScreens, ResultLeadsToAnotherRoundOrBack) {
    // Five tasks answered, RETURN: another round with a new number.
    const auto run =
        testing_support::runProgram(keys("u r 4 7 1 1 RET UP a a 2 1 RET SPACE 1 RET SPACE 1 RET "
                                         "SPACE 1 RET SPACE 1 RET SPACE RET"));
    EXPECT_EQ(timesDrawn(run.trace, "0 von 5 richtig"), 1);
    // Task 1 asked and answered, then task 1 of the next round.
    EXPECT_EQ(timesDrawn(run.trace, "Aufgabe 1 von 5"), 3);
    EXPECT_EQ(timesDrawn(run.trace, "Runde 4711"), 10);  // the typed number holds for one round
}

TEST(ExerciseMenu, KeysAndSettings) {
    using A = exercises::MenuAction::Kind;
    struct Case {
        std::string key;
        A action;
    };
    const Case cases[] = {{"\r", A::Leave},
                          {gfx::key::Up, A::LevelUp},
                          {gfx::key::Down, A::LevelDown},
                          {"1", A::StartRound},
                          {"0", A::StartRound},
                          {"a", A::NextCount},
                          {"R", A::TypeRoundNumber},
                          {"n", A::TypeName},
                          {"W", A::Worksheet},
                          {"x", A::None},
                          {"\x1b", A::None},
                          {gfx::key::function(1), A::None}};
    for (const Case& c : cases) EXPECT_EQ(exercises::menuActionOf(c.key).action, c.action) << c.key;
    EXPECT_EQ(exercises::menuActionOf("0").taskKind, exercises::Kind::PcmWord);

    exercises::ExerciseSettings s;
    exercises::applySetting(s, A::LevelDown);
    EXPECT_EQ(s.level, 1);
    for (int i = 0; i < 5; ++i) exercises::applySetting(s, A::LevelUp);
    EXPECT_EQ(s.level, 3);
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        exercises::applySetting(s, A::NextCount);
        counts.push_back(s.count);
    }
    EXPECT_EQ(counts, (std::vector<int>{20, 5, 10}));

    EXPECT_EQ(exercises::parseRoundNumber("0042"), 42);
    EXPECT_EQ(exercises::parseRoundNumber(" 9999 "), 9999);
    EXPECT_EQ(exercises::parseRoundNumber("10000"), std::nullopt);
    EXPECT_EQ(exercises::parseRoundNumber("12a"), std::nullopt);
    EXPECT_EQ(exercises::parseRoundNumber(""), std::nullopt);
}

}  // namespace

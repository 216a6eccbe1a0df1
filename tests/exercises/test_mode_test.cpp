// A teacher's preset on the headless machine: the program opens in the
// round it names, a refused one leaves its note on the exercise menu, and
// a test keeps every verdict, right answer and worked solution for its
// result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "exercises/round.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"
#include "platform/headless/script.h"
#include "tests/support/trace_query.h"

namespace {

using testing_support::findRecord;
using testing_support::timesDrawn;

headless::ScriptResult runOpening(const exercises::Opening& opening,
                                  const std::vector<std::string>& tokens) {
    headless::ScriptOptions options;
    return headless::runScript(headless::parseScript(tokens), options, [&](gfx::Machine& m) {
        return program::runProgramWith(m, {}, "c", opening);
    });
}

exercises::Opening presetOf(std::string_view link) {
    const auto read = exercises::readPresetLink(link);
    return {.preset = read.preset, .note = read.refusal};
}

bool isDrawnText(const gfx::TraceRecord& r, std::string_view text) {
    return r.op == "drawText" && r.text == text;
}

TEST(PresetOpening, OpensInTheRoundItNames) {
    // Every kind: the first task shown is the first of the round generated
    // for the same kind, level, number and count.
    for (exercises::Kind kind : exercises::kKinds) {
        const exercises::Preset preset{.kind = kind, .level = 2, .roundNumber = 4711, .count = 5};
        const auto run = runOpening({.preset = preset}, {});
        const auto tasks = exercises::generateRound(kind, 2, 4711, 5);
        EXPECT_EQ(timesDrawn(run.trace, tasks[0].prompt), 1) << exercises::presetLink(preset);
        EXPECT_EQ(timesDrawn(run.trace, "Aufgabe 1 von 5"), 1);
        EXPECT_EQ(timesDrawn(run.trace, "Runde 4711"), 1);
    }
}

TEST(PresetOpening, RefusedPresetLeavesItsNoteOnTheExerciseMenu) {
    const auto run = runOpening(presetOf("uebung=dual-dezimal&stufe=9"), {});
    EXPECT_EQ(timesDrawn(run.trace, ">>>>>          Übungen mit Auswertung          <<<<<"_cp), 1);
    EXPECT_EQ(timesDrawn(run.trace, "Die Stufe »9« gibt es nicht, erlaubt sind 1, 2 und 3."_cp), 1);
    EXPECT_EQ(timesDrawn(run.trace, "Aufgabe 1 von 10"), 0);
}

TEST(PresetOpening, MenuShowsTheLinkOfTheRoundLeft) {
    const auto run = runOpening(presetOf("uebung=codes&stufe=3&runde=17&aufgaben=20"), {"ESC"});
    EXPECT_EQ(timesDrawn(run.trace, "#uebung=codes&stufe=3&runde=17&aufgaben=20"), 1);
    EXPECT_EQ(timesDrawn(run.trace,
                         "Startoptionen der Programme: --exercise codes --level 3 --round 17 "
                         "--tasks 20"),
              1);
}

// Round 4711 of "Dualzahl in Dezimalzahl", Stufe 2, 5 tasks, answered
// wrong throughout (no task of either sequence asks for 1), so that no
// typed answer is a right one. A test asks for the name first.
const char* const kTest = "uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=5&pruefung=1";
const std::vector<std::string> kAnswersOf1 = {"1",     "RET",   "SPACE", "1",     "RET",
                                              "SPACE", "1",     "RET",   "SPACE", "1",
                                              "RET",   "SPACE", "1",     "RET",   "SPACE"};

std::vector<std::string> withName(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"E", "v", "a", "RET"});
    return keys;
}

const std::vector<std::string> kWrongAnswers = withName(kAnswersOf1);

// The tasks of the test above: group A's sequence.
std::vector<exercises::Task> testTasks(exercises::Kind kind, int level, int number) {
    return exercises::generateRound(kind, level, number, 5, exercises::Sequence::GroupA);
}

TEST(TestMode, NothingTellsTheAnswersBeforeTheResult) {
    const auto run = runOpening(presetOf(kTest), kWrongAnswers);
    const gfx::Trace& t = run.trace;
    const auto tasks = testTasks(exercises::Kind::DualToDecimal, 2, 4711);
    const int first = findRecord(t, [&](const auto& r) { return isDrawnText(r, tasks[0].prompt); });
    const int result =
        findRecord(t, [](const auto& r) { return isDrawnText(r, "Ergebnis der Prüfung"_cp); });
    ASSERT_GE(first, 0);
    ASSERT_GT(result, first);
    // What would give an answer away: the right answers, the worked
    // solutions' headings and lines, the verdicts.
    std::vector<std::string> revealing = {"leider falsch", "richtig", "richtig: 0"};
    for (const auto& task : tasks) {
        // A one-digit answer (0) is also a digit of the task's word.
        if (task.rightText.size() > 1) revealing.push_back(task.rightText);
        revealing.push_back("richtig: " + task.rightText);
        const exercises::WorkedSolution solution = exercises::workedSolution(task);
        revealing.push_back(solution.heading);
        for (const auto& line : solution.lines)
            if (line.text.size() > 3) revealing.push_back(line.text);
    }
    const auto& records = t.records();
    for (int i = first; i < result; ++i)
        for (const std::string& text : revealing)
            EXPECT_FALSE(isDrawnText(records[static_cast<std::size_t>(i)], text))
                << "record " << i << ": " << records[static_cast<std::size_t>(i)];
    EXPECT_EQ(timesDrawn(t, "Antwort gespeichert"), 5);
    // The result then has them all, marked as a test with its moment.
    for (const auto& task : tasks) EXPECT_GE(timesDrawn(t, task.rightText), 1) << task.rightText;
    EXPECT_EQ(timesDrawn(t, "0 von 5 richtig"), 1);
    EXPECT_EQ(timesDrawn(t, "Prüfung vom 7.9.2026, 08:00 Uhr"_cp), 1);
}

// How often `text` is drawn from record `from` on.
int timesDrawnFrom(const gfx::Trace& t, int from, std::string_view text) {
    const auto& r = t.records();
    return static_cast<int>(std::count_if(r.begin() + from, r.end(),
                                          [&](const auto& x) { return isDrawnText(x, text); }));
}

TEST(TestMode, TheResultLeadsToEveryWorkedSolution) {
    // L on the result: one page per task, turned with the cursor keys (no
    // page before the first or after the last), ESC back to the result.
    std::vector<std::string> keys = kWrongAnswers;
    keys.insert(keys.end(),
                {"l", "LEFT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "LEFT", "ESC"});
    const auto run = runOpening(presetOf(kTest), keys);
    const gfx::Trace& t = run.trace;
    const int result =
        findRecord(t, [](const auto& r) { return isDrawnText(r, "Ergebnis der Prüfung"_cp); });
    ASSERT_GE(result, 0);
    const auto tasks = testTasks(exercises::Kind::DualToDecimal, 2, 4711);
    for (int i = 0; i < 5; ++i) {
        const auto& task = tasks[static_cast<std::size_t>(i)];
        const int times = i == 3 ? 2 : 1;  // page 4 again after LEFT
        EXPECT_EQ(timesDrawnFrom(t, result, "Aufgabe " + std::to_string(i + 1) + " von 5"), times);
        EXPECT_EQ(timesDrawnFrom(t, result, "richtig: " + task.rightText), times);
        EXPECT_EQ(timesDrawnFrom(t, result, exercises::workedSolution(task).lines.back().text),
                  times);
    }
    EXPECT_EQ(timesDrawnFrom(t, result, "leider falsch"), 6);
    EXPECT_EQ(timesDrawn(t, "Ergebnis der Prüfung"_cp), 2);
}

TEST(TestMode, ATaskLeftOpenShowsItsSolutionAndTheRightDigitsInItsPlaces) {
    // The test left at once: page 1 is the first task, not answered, its
    // places over the bit weights filled with the right answer (and empty
    // while the task was asked).
    for (int level = 1; level <= 3; ++level) {
        const exercises::Preset preset{.kind = exercises::Kind::DecimalToDual,
                                       .level = level,
                                       .roundNumber = 815,
                                       .count = 5,
                                       .testMode = true};
        const auto run = runOpening({.preset = preset}, withName({"ESC", "j", "l"}));
        const gfx::Trace& t = run.trace;
        const exercises::Task task = testTasks(exercises::Kind::DecimalToDual, level, 815)[0];
        const int page =
            findRecord(t, [](const auto& r) { return isDrawnText(r, "Lösungsweg"_cp); });
        ASSERT_GE(page, 0);
        std::string digits[2];
        for (int i = 0; i < static_cast<int>(t.records().size()); ++i) {
            const auto& r = t.records()[static_cast<std::size_t>(i)];
            if (r.op == "drawText" && r.font == 34 && r.y == 94) digits[i > page] += r.text;
        }
        EXPECT_EQ(digits[0], "") << "level " << level;
        EXPECT_EQ(digits[1], exercises::dualText(static_cast<unsigned long>(task.answer.value),
                                                 task.data.width))
            << "level " << level;
        EXPECT_EQ(timesDrawnFrom(t, page, "keine Antwort"), 1);
        EXPECT_EQ(timesDrawnFrom(t, page, "Ihre Antwort: (keine)"), 1);
        EXPECT_EQ(timesDrawnFrom(t, page, exercises::workedSolution(task).heading), 1);
    }
}

TEST(TestMode, TheSameRoundPractisedShowsWhatTheTestHolds) {
    // The check above finds something: without the test mode the verdicts
    // and worked solutions are there.
    const auto run =
        runOpening(presetOf("uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=5"), kAnswersOf1);
    EXPECT_EQ(timesDrawn(run.trace, "leider falsch"), 5);
    for (const auto& task : exercises::generateRound(exercises::Kind::DualToDecimal, 2, 4711, 5))
        EXPECT_GE(timesDrawn(run.trace, "richtig: " + task.rightText), 1);
}

TEST(TestMode, LeavingEarlyCountsTheRestAsWrong) {
    // Task 1 right, ESC on task 2: asked first, "n" carries on; ESC again
    // and "j" ends the test.
    std::vector<std::string> keys = {"E", "v", "a", "RET"};
    const auto tasks = testTasks(exercises::Kind::DualToDecimal, 2, 4711);
    for (char c : tasks[0].rightText) keys.emplace_back(1, c);
    keys.insert(keys.end(), {"RET", "SPACE", "ESC", "n", "ESC", "j"});
    const auto run = runOpening(presetOf(kTest), keys);
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(timesDrawn(t, "Eva"), 6);  // typed, on each status line, on the result
    EXPECT_EQ(timesDrawn(t, "Prüfung jetzt beenden?"_cp), 2);
    EXPECT_EQ(timesDrawn(t, "1 von 5 richtig"), 1);
    EXPECT_EQ(timesDrawn(t, "(keine)"), 4);
    EXPECT_EQ(timesDrawn(t, "falsch"), 4);
}

TEST(TestMode, ClosedLessonsKeepTheRunInTheExercises) {
    // After the result: ESC to the exercise menu, RETURN asks to end the
    // program, "n" comes back to the exercise menu, not the main menu.
    std::vector<std::string> keys = kWrongAnswers;
    keys.insert(keys.end(), {"ESC", "RET", "n"});
    const auto run = runOpening(presetOf(std::string(kTest) + "&lektionen=0"), keys);
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(timesDrawn(t, "Die Lektionen waren gesperrt."), 1);
    EXPECT_EQ(timesDrawn(t, ">>>>>          Übungen mit Auswertung          <<<<<"_cp), 2);
    EXPECT_EQ(
        timesDrawn(
            t, ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp),
        0);
    EXPECT_EQ(timesDrawn(t, "für diesen Start fest eingestellt"_cp), 2);  // both menus
}

TEST(TestMode, TheMenuKeyAsksBeforeSwitchingItOn) {
    headless::ScriptOptions options;
    const auto run = headless::runScript(headless::parseScript({"u", "p", "n", "p", "j", "2"}),
                                         options, program::runProgram);
    EXPECT_EQ(timesDrawn(run.trace, "Prüfung einschalten?"_cp), 2);
    EXPECT_GE(timesDrawn(run.trace, "Prüfung A"_cp), 1);  // the task's status line
    EXPECT_EQ(timesDrawn(run.trace, "richtig: 0"), 0);
}

TEST(TestMode, TheNameQuestionTakesNoEmptyNameAndEscapeStartsNothing) {
    const auto run = runOpening(presetOf(kTest), {"RET", "SPACE", "RET", "ESC"});
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(
        timesDrawn(t, "Ohne Namen beginnt die Prüfung nicht: Bitte geben Sie Ihren Namen ein."_cp),
        2);
    EXPECT_EQ(timesDrawn(t, "Aufgabe 1 von 5"), 0);
    EXPECT_EQ(timesDrawn(t, ">>>>>          Übungen mit Auswertung          <<<<<"_cp), 1);
}

TEST(TestMode, AfterATestReturnLeadsToTheMenuNotToAnotherTest) {
    std::vector<std::string> keys = withName(kAnswersOf1);
    keys.push_back("RET");
    const auto run = runOpening(presetOf(std::string(kTest) + "&gruppe=C"), keys);
    const gfx::Trace& t = run.trace;
    EXPECT_EQ(timesDrawn(t, "Aufgabe 1 von 5"), 2);  // asked and answered, in one round only
    EXPECT_EQ(timesDrawn(t, ">>>>>          Übungen mit Auswertung          <<<<<"_cp), 1);
    EXPECT_EQ(timesDrawn(t, "<┘ = neue Runde"_cp), 0);
    // The group on every task and on the result; the tasks are group C's.
    EXPECT_EQ(timesDrawn(t, "Prüfung C"_cp), 10);  // asked and answered, five times
    EXPECT_EQ(timesDrawn(t, "Gruppe C"), 1);
    const auto tasks = exercises::generateRound(exercises::Kind::DualToDecimal, 2, 4711, 5,
                                                exercises::Sequence::GroupC);
    for (const auto& task : tasks) EXPECT_EQ(timesDrawn(t, task.prompt), 2) << task.prompt;
}

TEST(TestMode, SwitchingATestOffAsksFirst) {
    headless::ScriptOptions options;
    const auto run =
        headless::runScript(headless::parseScript({"u", "p", "j", "g", "g", "p", "n", "p", "j"}),
                            options, program::runProgram);
    EXPECT_EQ(timesDrawn(run.trace, "Prüfung ausschalten?"_cp), 2);
    EXPECT_GE(timesDrawn(run.trace, "ein, Gruppe C"), 2);  // g twice, kept after n
    EXPECT_GE(timesDrawn(run.trace, "aus"), 2);            // before and after
}

TEST(TestMode, ATestHasNoWorksheet) {
    headless::ScriptOptions options;
    const auto run = headless::runScript(headless::parseScript({"u", "p", "j", "w", "2"}), options,
                                         program::runProgram);
    EXPECT_EQ(timesDrawn(run.trace,
                         "Eine Prüfung hat kein Arbeitsblatt: Sie stellt andere "
                         "Aufgaben als die Übung derselben Nummer."_cp),
              1);
    EXPECT_EQ(findRecord(run.trace, [](const auto& r) { return r.op == "print"; }), -1);
}

}  // namespace

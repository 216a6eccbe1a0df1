// The task screen's drawing: the task before an answer, the hint for a
// malformed one, the verdict with the worked solution.
#pragma once

#include <string_view>

#include "exercises/answer_line.h"
#include "exercises/round.h"
#include "screens/app.h"

namespace exercises {

// The screen of the current task before an answer: frame, status line,
// prompt, picture, input line and footer. In a test the status line and
// the footer say so, and nothing tells how the answers so far went.
void drawTask(screens::App& app, const Round& round, int roundNumber, bool test = false);

// Shows the verdict of an answer just given to `answered` (the last
// result of the round); a wrong one with its worked solution and the
// right digits in the task's picture.
void drawVerdict(screens::App& app, const TaskResult& answered);

// Task `index` of a finished round as the task screen shows a wrong
// answer, for every task: the picture with the right answer, the pupil's
// answer, the verdict and the worked solution.
void drawSolutionPage(screens::App& app, const RoundResult& result, int index);

// Positions the tests and the benchmarks use.
inline constexpr int kAnswerLineY = 212;
inline constexpr int kVerdictY = 246;

// The status line: task `taskNumber` of the round, the right answers so far
// (in a test: "Prüfung"), the round number and the pupil's name.
void drawStatus(screens::App& app, const Round& round, int taskNumber, int roundNumber,
                bool test = false);

// A test's answer taken: "Antwort gespeichert", with no verdict.
void drawAnswerSaved(screens::App& app);

// A test left before its end: the question whether to end it, j or n.
void drawLeaveTestQuestion(screens::App& app);

// A malformed answer's hint, in red under the input line.
void drawHint(screens::App& app, std::string_view hint);

// The footer once the verdict is shown.
void drawAfterVerdictFooter(screens::App& app, bool lastTask, bool test = false);

// The input line of the task screen.
inline const AnswerLineLook kLook{
    .x = 20, .y = kAnswerLineY, .right = 630, .label = "Ihre Antwort:"};

}  // namespace exercises

// A round on the screen: each task with its picture and input line, the
// verdict and, for a wrong answer, the worked solution.
#pragma once

#include <optional>

#include "exercises/exercise_settings.h"
#include "exercises/round.h"
#include "screens/app.h"

namespace exercises {

// Runs a round of `kind`; the result once its last task is answered, or
// nothing when ESC took the pupil back to the exercise menu.
std::optional<RoundResult> runRound(screens::App& app, Kind kind, const ExerciseSettings& settings);

// The screen of the current task before an answer: frame, status line,
// prompt, picture, input line and footer.
void drawTask(screens::App& app, const Round& round, int roundNumber);

// Shows the verdict of an answer just given to `answered` (the last
// result of the round); a wrong one with its worked solution.
void drawVerdict(screens::App& app, const TaskResult& answered);

// Positions the tests and the benchmarks use.
inline constexpr int kAnswerLineY = 212;
inline constexpr int kVerdictY = 246;

}  // namespace exercises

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

}  // namespace exercises

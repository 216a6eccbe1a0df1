// The exercises' entry: the exercise menu, from which the pupil starts
// rounds of a task kind, and to which every round returns.
#pragma once

#include "screens/app.h"
#include "screens/screen.h"

namespace exercises {

screens::Screen runExercises(screens::App& app);

}  // namespace exercises

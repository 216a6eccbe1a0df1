// The exercises' entry: the exercise menu, from which the pupil starts
// rounds of a task kind, and to which every round returns.
#pragma once

#include <optional>
#include <string>

#include "exercises/preset.h"
#include "screens/app.h"
#include "screens/screen.h"

namespace exercises {

screens::Screen runExercises(screens::App& app);

// How the program opens when a teacher preset it: straight in the preset
// round, or on the exercise menu with the note why a preset was refused.
struct Opening {
    std::optional<Preset> preset{};
    std::string note{};  // code page 437
};

screens::Screen openExercises(screens::App& app, const Opening& opening);

}  // namespace exercises

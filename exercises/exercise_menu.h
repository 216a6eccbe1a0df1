// The exercise menu: the task kinds with their keys, the level, the number
// of tasks in a round, the round number and the pupil's name.
#pragma once

#include <optional>
#include <string_view>

#include "exercises/exercise_settings.h"
#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

void drawExerciseMenu(screens::App& app, const ExerciseSettings& settings);

// What a key on the exercise menu does. Pure, so that its rules are tested
// without a screen.
struct MenuAction {
    enum class Kind {
        None,
        StartRound,
        LevelUp,
        LevelDown,
        NextCount,
        TypeRoundNumber,
        TypeName,
        ToggleTest,
        Worksheet,
        NextGroup,
        Leave
    };
    Kind action = Kind::None;
    exercises::Kind taskKind = exercises::Kind::DecimalToDual;  // StartRound
};

MenuAction menuActionOf(std::string_view key);

// Applies the actions that only change the settings.
void applySetting(ExerciseSettings& settings, MenuAction::Kind action);

// A round number as typed: up to four digits; nothing for anything else.
std::optional<int> parseRoundNumber(std::string_view typed);

// A new round number drawn with the machine's random generator: 1000 ... 9999.
int drawRoundNumber(gfx::Machine& m);

// A test's round number, 1000 ... 9999, from the clock: the same on no two
// starts, in the browser too, whose random generator always starts alike.
int clockRoundNumber(gfx::Machine& m);

}  // namespace exercises

// What the exercise menu sets for the next round. Made on every visit of
// the menu; only the pupil's name (in the App) outlives it.
#pragma once

#include <optional>

#include "exercises/preset.h"
#include "exercises/round.h"

namespace exercises {

struct ExerciseSettings {
    int level = 1;
    int count = 10;
    int roundNumber = 0;  // the next round's number
    bool testMode = false;
    int group = 0;  // a test's group, 0 ... 3 for A ... D
    // The round last started from the menu, whose link the menu shows.
    std::optional<Preset> chosen{};
};

// The preset that gives the round `kind` of these settings.
Preset presetOf(Kind kind, const ExerciseSettings& settings, bool lessonsHidden);

// The task sequence of a round with these settings: practice, or the
// test of their group.
Sequence sequenceOf(const ExerciseSettings& settings);

// The next of the round sizes 5, 10, 20.
int nextRoundSize(int count);

}  // namespace exercises

// What the exercise menu sets for the next round. Made on every visit of
// the menu; only the pupil's name (in the App) outlives it.
#pragma once

#include "exercises/round.h"

namespace exercises {

struct ExerciseSettings {
    int level = 1;
    int count = 10;
    int roundNumber = 0;  // the next round's number
};

// The next of the round sizes 5, 10, 20.
int nextRoundSize(int count);

}  // namespace exercises

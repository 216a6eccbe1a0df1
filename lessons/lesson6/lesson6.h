// Lesson 6: different binary codes. The code table with the signals of the
// selected value and the explanations of the codes; F4 codes a number of
// the learner's, F5 sends a character with a parity bit over a serial line
// and lets the learner disturb its bits.
#pragma once

#include "screens/app.h"

namespace lesson6 {

screens::Screen enterLesson6(screens::App& app);

}  // namespace lesson6

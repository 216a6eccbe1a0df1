// The explanations of the five codes under the table: BCD, Aiken and
// Exzess-3 in the left half, Gray and 2-aus-5 in the right one.
#pragma once

#include "lessons/lesson6/lesson6_state.h"

namespace lesson6 {

// The lower half starts below this line.
inline constexpr int kLowerHalfTop = 249;

// Clears both lower halves and draws the explanations.
void drawCodeExplanation(Lesson6& lesson);

// Clears the lower halves (the divider between them stays).
void clearLowerHalves(Lesson6& lesson);

}  // namespace lesson6

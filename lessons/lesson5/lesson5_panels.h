// The two panels of lesson 5 and the handlers of the division example.
#pragma once

#include "lessons/lesson5/lesson5_state.h"

namespace lesson5 {

void showMultiplicationPanel(Lesson5& l);
void showDivisionPanel(Lesson5& l);

void stepDivision(Lesson5& l);
void resetDivision(Lesson5& l);

}  // namespace lesson5

// The two interactive modes of lesson 5.
#pragma once

#include "lessons/lesson5/lesson5_state.h"

namespace lesson5 {

void multiplicationMode(Lesson5& l);
void divisionMode(Lesson5& l);

}  // namespace lesson5

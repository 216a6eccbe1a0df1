// The addition and subtraction panels of the left half and the handlers
// of their step-by-step example 2.
#pragma once

#include "lessons/lesson4/lesson4_state.h"

namespace lesson4 {

void showAdditionPanel(Lesson4& l);
void showSubtractionPanel(Lesson4& l);

void stepAddition(Lesson4& l);
void resetAddition(Lesson4& l);
void stepSubtraction(Lesson4& l);
void resetSubtraction(Lesson4& l);

}  // namespace lesson4

// The footers of lesson 4: the selection and one for each mode. The mode
// footers switch on the traps of their two cursor keys.
#pragma once

#include "lessons/lesson4/lesson4_state.h"

namespace lesson4 {

void drawSelectionFooter(Lesson4& l);
void drawAdditionFooter(Lesson4& l);
void drawSubtractionFooter(Lesson4& l);
void drawNegationFooter(Lesson4& l);

}  // namespace lesson4

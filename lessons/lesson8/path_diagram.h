// The left half of lesson 8: the block diagram of a PCM transmission path
// with its explanations. Drawn once on entry.
#pragma once

#include "lessons/lesson8/path_state.h"

namespace lesson8 {

void drawPathText(Lesson8& l);
void drawPathBlockDiagram(Lesson8& l);

}  // namespace lesson8

// The explanation in the upper half of the lesson: number bases, a decimal
// and a binary example with their place values, the names of the outer
// bits, and the divisors for converting by hand.
#pragma once

#include "lessons/lesson2/binary_lesson.h"

namespace lesson2 {

void drawBinaryExplanation(BinaryLesson& lesson);

}  // namespace lesson2

// The worksheet's keys: ← and → step the number, F4 asks for a new one.
#pragma once

#include "lessons/lesson2/binary_lesson.h"

namespace lesson2 {

void decrementNumber(BinaryLesson& lesson);  // ←, not below 0
void incrementNumber(BinaryLesson& lesson);  // →, not above 2047
void enterNewNumber(BinaryLesson& lesson);   // F4

// What becomes of a typed number. Only whole numbers 0..2047 have 11 bits;
// a fraction is dropped so that every cell of the worksheet, the bits and
// the check sum show the same number.
enum class TypedNumber { Accepted, TooLarge, Negative };
TypedNumber judgeTypedNumber(float typed);
int wholePartOf(float typed);  // for an accepted number

}  // namespace lesson2

// Lesson 2's signals in words, for the screen's text version: the bit
// signal of the worksheet's number and which code signal is shown.
#pragma once

#include <string>

#include "lessons/lesson2/binary_lesson.h"

namespace lesson2 {

// "Bitsignal von 1765: 1 1 0 1 1 1 0 0 1 0 1; Codesignal der Zeile 5 der Codetabelle"
std::string describeBinaryLesson(const BinaryLesson& lesson);

}  // namespace lesson2

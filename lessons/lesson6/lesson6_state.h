// The state of one visit of lesson 6, shared by its table, its two modes
// and its key loop. A fresh one is made on every entry.
#pragma once

#include "lessons/lesson6/transmission.h"
#include "screens/lesson_context.h"

namespace lesson6 {

// The row selected on entry: from 7 to 8 the BCD word changes in all four
// bits, the Gray word in one.
inline constexpr int kFirstRow = 8;

struct Lesson6 : screens::LessonContext {
    using LessonContext::LessonContext;

    int selectedRow = kFirstRow;  // 0 ... 15
    int number = 0;               // the number of the number mode, 0 ... 9999
    Transmission transmission;    // the character of the error mode
};

}  // namespace lesson6

// What lesson 4 keeps while it is open.
#pragma once

#include "screens/lesson_context.h"

namespace lesson4 {

struct Lesson4 : screens::LessonContext {
    using LessonContext::LessonContext;

    int additionStep = 1;
    int subtractionStep = 1;
    int negativeValue = -1;
    int originX = 0, originY = 0;
};

}  // namespace lesson4

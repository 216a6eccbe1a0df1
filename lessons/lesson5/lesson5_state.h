// What lesson 5 keeps while it is open.
#pragma once

#include <string_view>

#include "screens/lesson_context.h"
#include "screens/lesson_ui.h"
#include "screens/panel_text.h"

namespace lesson5 {

struct Lesson5 : screens::LessonContext {
    using LessonContext::LessonContext;

    int multiplicand = 0;
    int multiplier = 0;
    int divisionStep = 8;
    int divisionStepsShown = 0;  // of division example 2, 0 .. 8
};

using screens::digits;
using screens::text;

// A dotted line (every other pixel from the first point).
inline void dotted(Lesson5& l, int x1, int y1, int x2, int y2, int colour) {
    l.m.line(x1, y1, x2, y2, colour, gfx::LineKind::Plain, gfx::kDottedLine);
}
using screens::glyph::kFont32SmallArrowDown;
using screens::glyph::kFont32SmallArrowLeft;
using screens::glyph::kFont32SmallArrowRight;
using screens::glyph::kFont32SmallArrowUp;

}  // namespace lesson5

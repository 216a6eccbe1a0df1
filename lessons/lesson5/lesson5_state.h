// What lesson 5 keeps while it is open.
#pragma once

#include <string_view>

#include "lessons/common/lesson_context.h"
#include "lessons/common/text_rows.h"

namespace lesson5 {

struct Lesson5 : lessons::LessonContext {
    using LessonContext::LessonContext;

    int multiplicand = 0;
    int multiplier = 0;
    int divisionStep = 8;
};

// A text in font 35, spacing 0 (the lesson's usual text).
inline void text(Lesson5& l, int x, int y, std::string_view s, int colour) {
    l.m.drawText(y, x, colour, 35, 0, s);
}
inline void text(Lesson5& l, int x, int y, std::string_view s) { text(l, x, y, s, l.c.colWhite); }

// One-character digits of a dual number, one every 10 pixels from x0.
inline void digits(Lesson5& l, int x0, int y, std::string_view ds, int font = 35, int colour = -1) {
    lessons::drawCharacterRow(l.m, x0, y, ds, colour < 0 ? l.c.colWhite : colour, font);
}

// A dotted line (every other pixel from the first point).
inline void dotted(Lesson5& l, int x1, int y1, int x2, int y2, int colour) {
    l.m.line(x1, y1, x2, y2, colour, gfx::LineKind::Plain, gfx::kDottedLine);
}

// Small glyphs of font 32.
inline constexpr char kSmallUp[] = "\x18";
inline constexpr char kSmallDown[] = "\x19";
inline constexpr char kSmallRight[] = "\x1a";
inline constexpr char kSmallLeft[] = "\x1b";

}  // namespace lesson5

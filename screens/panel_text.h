// Texts of the arithmetic panels of lessons 4 and 5: font 35, spacing 0,
// colWhite unless another colour is given.
#pragma once

#include <string_view>

#include "screens/lesson_context.h"
#include "screens/text_rows.h"

namespace screens {

inline void text(const LessonContext& l, int x, int y, std::string_view s, int colour = -1) {
    l.m.drawText(y, x, colour < 0 ? l.c.colWhite : colour, 35, 0, s);
}

// The one-character digits of a dual number, one every 10 pixels from x0.
inline void digits(const LessonContext& l, int x0, int y, std::string_view ds, int font = 35,
                   int colour = -1) {
    drawCharacterRow(l.m, x0, y, ds, colour < 0 ? l.c.colWhite : colour, font);
}

}  // namespace screens

// Texts of the arithmetic panels of lessons 4 and 5: font 35, spacing 0,
// colWhite unless another colour is given.
#pragma once

#include <string>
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

// The `count` low dual digits of `number`, MSB first: "0101" for 5 and 4.
inline std::string dualText(int number, int count) {
    std::string text;
    for (int place = count - 1; place >= 0; --place)
        text += static_cast<char>('0' + ((number >> place) & 1));
    return text;
}

}  // namespace screens

/*
 * Writes table cells at a fixed pitch, so only the last may be long.
 */
#include "lessons/lesson4/panel_text.h"

namespace lesson4 {

void tableRow(Lesson4& l, int x0, int y, std::initializer_list<std::string_view> cells) {
    int x = x0;
    for (std::string_view cell : cells) {
        text(l, x, y, cell);
        x += 10;
    }
}

}  // namespace lesson4

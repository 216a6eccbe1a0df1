#include "lessons/lesson4/panel_text.h"

#include "lessons/common/text_rows.h"

namespace lesson4 {

void paragraph(Lesson4& l, int x, int y, std::initializer_list<std::string_view> lines) {
    lessons::drawLines(l.m, x, y, l.c.colWhite, 35, 12, lines);
}

void tableRow(Lesson4& l, int x0, int y, std::initializer_list<std::string_view> cells) {
    int x = x0;
    for (std::string_view cell : cells) {
        text(l, x, y, cell);
        x += 10;
    }
}

void digits(Lesson4& l, int x0, int y, std::string_view eightDigits, int font, int colour) {
    lessons::drawCharacterRow(l.m, x0, y, eightDigits, colour < 0 ? l.c.colWhite : colour, font);
}

}  // namespace lesson4

#include "lessons/lesson4/panel_text.h"

namespace lesson4 {

void paragraph(Lesson4& l, int x, int y, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        text(l, x, y, line);
        y += 12;
    }
}

void tableRow(Lesson4& l, int x0, int y, std::initializer_list<std::string_view> cells) {
    int x = x0;
    for (std::string_view cell : cells) {
        text(l, x, y, cell);
        x += 10;
    }
}

void digits(Lesson4& l, int x0, int y, std::string_view eightDigits, int font, int colour) {
    const int drawn = colour < 0 ? l.c.colWhite : colour;
    for (std::size_t i = 0; i < eightDigits.size(); ++i)
        l.m.drawText(y, x0 + 10 * static_cast<int>(i), drawn, font, 0, eightDigits.substr(i, 1));
}

}  // namespace lesson4

// Small drawing helpers of the lesson 4 panels. Texts are font 35,
// colWhite, spacing 0 unless a panel says otherwise.
#pragma once

#include <initializer_list>
#include <string_view>

#include "lessons/lesson4/lesson4_state.h"

namespace lesson4 {

inline void text(Lesson4& l, int x, int y, std::string_view s) {
    l.m.drawText(y, x, l.c.colWhite, 35, 0, s);
}

// Lines of a paragraph at x, one every 12 pixels from y.
void paragraph(Lesson4& l, int x, int y, std::initializer_list<std::string_view> lines);

// One row of a rule table: the cells at x0, x0 + 10, ...
void tableRow(Lesson4& l, int x0, int y, std::initializer_list<std::string_view> cells);

// The eight digits of a dual number, one every 10 pixels from x0.
void digits(Lesson4& l, int x0, int y, std::string_view eightDigits, int font = 35,
            int colour = -1);

}  // namespace lesson4

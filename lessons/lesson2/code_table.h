// The table of the 16 four-bit patterns as weighted codes (dual, hex, BCD)
// in the lower right of the lesson, with the pulse signal of one row or of
// all rows beside it.
#pragma once

#include <string>

#include "lessons/lesson2/binary_lesson.h"

namespace lesson2 {

// y of the texts of table row v (0..15); the row's signal has its base
// line 9 pixels lower.
constexpr int codeRowY(int row) { return 285 + 11 * row; }

// The signal of row v as a figure string from the start of its base line:
// 10 pixels per bit, most significant bit first, 9 pixels high. Empty for
// a value outside 0..15.
std::string codeSignalFigure(int row);

void drawCodeTable(BinaryLesson& lesson);

// Draws the signal of selectedCodeRow; unless all signals are on show, the
// column is cleared first.
void showCodeSignal(BinaryLesson& lesson);

// Draws the rows that reach into the pixel rows top..bottom again, with
// their signals where these are on show.
void redrawCodeRowsBetween(BinaryLesson& lesson, int top, int bottom);

void nextCodeRow(BinaryLesson& lesson);         // ↓, 15 wraps to 0
void previousCodeRow(BinaryLesson& lesson);     // ↑, 0 wraps to 15
void showAllCodeSignals(BinaryLesson& lesson);  // F5

}  // namespace lesson2

// The code table of the upper left half: the values 0 ... 15 with their
// BCD, Aiken, Exzess-3, Gray and 2-aus-5 words, one row each. The selected
// row is framed, and in it the bits that differ from the row above are
// drawn inverted, so that the marks show in the mono schemes too.
#pragma once

#include "lessons/lesson6/codes.h"
#include "lessons/lesson6/lesson6_state.h"

namespace lesson6 {

// Where the texts of row v start: y 41 + 13 v.
int tableRowY(int value);
// Where the code word of a column starts, and where its bit i (0 = the
// most significant) is drawn.
int columnX(Code code);
int bitX(Code code, int bit);

void drawCodeTable(Lesson6& lesson);

// Draws row `value` again, plain or selected.
void redrawTableRow(Lesson6& lesson, int value);

// The keys ↓ and ↑: the next and the previous row, 15 and 0 wrapping.
int nextRow(int row);
int previousRow(int row);

}  // namespace lesson6

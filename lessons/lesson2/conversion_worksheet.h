// The decimal-binary worksheet in the lower left of the lesson: a number
// converted by successive subtraction, the bits multiplied back as a check,
// and the bits as a pulse signal.
#pragma once

#include "lessons/lesson2/binary_lesson.h"

namespace lesson2 {

// y of the texts of table row k (0..10).
constexpr int worksheetRowY(int row) { return 302 + 12 * row; }

// The fixed parts, drawn once with the screen.
void drawConversionLabels(BinaryLesson& lesson);
// Parts of the labels, also drawn again where a typed number ran over them.
void drawRowLabels(BinaryLesson& lesson, int row);
void drawSumLabels(BinaryLesson& lesson);
void drawColumnSeparator(BinaryLesson& lesson);
void drawSignalLabels(BinaryLesson& lesson);

// Erases every result cell except the bits of the conversion, which are
// erased one by one as they are drawn.
void clearConversionResults(BinaryLesson& lesson);

// The redraw after every change, in this order: the conversion (which sets
// bitDigits), the check and the signal (which read them).
void convertDecimalToBinary(BinaryLesson& lesson);
void showBinaryCheck(BinaryLesson& lesson);
void showBitSignal(BinaryLesson& lesson);

}  // namespace lesson2

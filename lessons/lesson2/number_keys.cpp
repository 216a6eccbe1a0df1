#include "lessons/lesson2/number_keys.h"

#include <algorithm>
#include <cmath>

#include "lessons/lesson2/code_table.h"
#include "lessons/lesson2/conversion_worksheet.h"

namespace lesson2 {

namespace {

using gfx::LineKind;

void showRefusal(BinaryLesson& lesson, TypedNumber verdict) {
    gfx::Machine& m = lesson.m;
    const int red = lesson.c.colRed;
    m.line(10, 432, 220, 462, lesson.c.colBackground, LineKind::FilledBox);
    if (verdict == TypedNumber::TooLarge) {
        m.drawText(438, 10, red, 32, 0, "Zahl war zu groß, nicht"_cp);
        m.drawText(448, 10, red, 32, 0, "größer als 2047 => Neu eingeben !"_cp);
    } else {
        m.drawText(438, 10, red, 32, 0, "Negative Zahl, erlaubt sind"_cp);
        m.drawText(448, 10, red, 32, 0, "nur 0 bis 2047. Bitte neu eingeben!"_cp);
    }
}

// The prompt stands in text row 28 from column 20, and the typed line may
// run on to the end of the row, over the check sum and the code table;
// BACKSPACE erases such cells again to the background. The worksheet's own
// fills clear the row up to x 220; the rest is drawn again after each line.
constexpr int kPromptRow = 28;
constexpr int kPromptCol = 20;
constexpr int kClearedUpToX = 220;

void restoreInputRow(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const int top = 16 * (kPromptRow - 1), bottom = top + 15;
    m.line(kClearedUpToX + 1, top, gfx::kWidth - 2, bottom, lesson.c.colBackground,
           LineKind::FilledBox);
    drawRowLabels(lesson, kBitCount - 1);
    drawSumLabels(lesson);
    showBinaryCheck(lesson);
    redrawCodeRowsBetween(lesson, top, bottom);
    m.line(gfx::kWidth - 1, top, gfx::kWidth - 1, bottom, lesson.c.colWhite);  // the frame
}

}  // namespace

void decrementNumber(BinaryLesson& lesson) {
    lesson.conversionNumber = std::max(lesson.conversionNumber - 1, 0);
}

void incrementNumber(BinaryLesson& lesson) {
    lesson.conversionNumber = std::min(lesson.conversionNumber + 1, kLargestNumber);
}

TypedNumber judgeTypedNumber(float typed) {
    if (!(typed >= 0)) return TypedNumber::Negative;
    if (typed > kLargestNumber) return TypedNumber::TooLarge;
    return TypedNumber::Accepted;
}

int wholePartOf(float typed) { return static_cast<int>(std::floor(typed)); }

void enterNewNumber(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    m.line(5, 432, 220, 462, c.colBackground, LineKind::FilledBox);
    m.drawText(438, 10, c.colYellow, 32, 0, "Neue Zahl eingeben, nicht"_cp);
    m.drawText(448, 10, c.colYellow, 32, 0, "größer als 2047, dann RETURN !"_cp);
    m.setColour(c.colYellow, c.colBackground);

    float typed = 0;
    for (;;) {
        m.locate(kPromptRow, kPromptCol);
        typed = m.inputNumber("=>");
        restoreInputRow(lesson);
        const TypedNumber verdict = judgeTypedNumber(typed);
        if (verdict == TypedNumber::Accepted) break;
        showRefusal(lesson, verdict);
    }
    lesson.conversionNumber = wholePartOf(typed);

    m.setColour(c.colWhite, c.colBackground);
    m.line(5, 432, 210, 460, c.colBackground, LineKind::FilledBox);
    drawSignalLabels(lesson);
    drawColumnSeparator(lesson);  // its last pixel lies in the input row
}

}  // namespace lesson2

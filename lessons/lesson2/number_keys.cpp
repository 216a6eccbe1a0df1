#include "lessons/lesson2/number_keys.h"

#include <algorithm>
#include <cmath>
#include <string>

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
        m.drawText(448, 10, red, 32, 0, "nur 0 bis 2047 => Neu eingeben !"_cp);
    }
}

// The prompt stands in text row 28 from column 20; the worksheet's own
// fills clear the row up to x 220. A longer line runs over the check sum
// and the code table, which are then drawn again.
constexpr int kPromptRow = 28;
constexpr int kPromptCol = 20;
constexpr int kClearedUpToX = 220;

void restoreRowUnderLongInput(BinaryLesson& lesson, std::size_t typedLength) {
    const int echoEndX = std::min(8 * (kPromptCol + 1 + int(typedLength)) - 1, gfx::kWidth - 1);
    if (echoEndX <= kClearedUpToX) return;
    gfx::Machine& m = lesson.m;
    const int top = 16 * (kPromptRow - 1);
    m.line(kClearedUpToX + 1, top, echoEndX, top + 15, lesson.c.colBackground, LineKind::FilledBox);
    drawRowLabels(lesson, kBitCount - 1);
    drawSumLabels(lesson);
    showBinaryCheck(lesson);
    redrawCodeRows(lesson, 13, 14);
    m.line(gfx::kWidth - 1, top, gfx::kWidth - 1, top + 15, lesson.c.colWhite);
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
    const shell::ColourScheme& c = lesson.c;
    m.line(5, 432, 220, 462, c.colBackground, LineKind::FilledBox);
    m.drawText(438, 10, c.colYellow, 32, 0, "Neue Zahl eingeben, nicht"_cp);
    m.drawText(448, 10, c.colYellow, 32, 0, "größer als 2047, dann RETURN !"_cp);
    m.setColour(c.colYellow, c.colBackground);

    float typed = 0;
    for (;;) {
        m.locate(kPromptRow, kPromptCol);
        // The line itself tells how far the echo reached; its value is what
        // inputNumber would give.
        const std::string line = m.inputLine("=>");
        typed = gfx::parseNumber(line);
        restoreRowUnderLongInput(lesson, line.size());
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

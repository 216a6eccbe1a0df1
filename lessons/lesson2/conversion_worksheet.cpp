/*
 * Works a number through the worksheet on screen: down the rows into bits, back across them into a
 * sum, and along the bottom as pulses. convertDecimalToBinary is the one step that reads
 * conversionNumber; it stores its result in bitDigits, and the check and the signal work from
 * those bits alone. The fixed labels are split into small functions because the F4 prompt is typed
 * over some of them and has to put just those back.
 */
#include "lessons/lesson2/conversion_worksheet.h"

#include <string>

#include "gfx/figure.h"
#include "screens/glyphs.h"

namespace lesson2 {

namespace {

using gfx::LineKind;
using screens::glyph::kFont32SmallArrowLeft;
using screens::glyph::kFont32SmallArrowRight;

constexpr int kNumberX = 20;  // "Zahl / Rest" column
constexpr int kBitX = 115;    // bits of the conversion
constexpr int kRestX = 153;   // "Rest" column
constexpr int kCheckBitX = 206;

constexpr int kSignalLeft = 55;
constexpr int kSignalBase = 450;
constexpr int kSignalCell = 12;

std::string fourDigits(int value) { return gfx::formatNumber("####", float(value)); }

// Bit digit of table row k (0..10): row 0 holds the most significant bit.
char& bitOfRow(BinaryLesson& lesson, int row) {
    // Row 0 maps to index 10 and row 10 to index 0. The result is a reference, so the conversion
    // also stores its bits through it.
    return lesson.bitDigits[static_cast<std::size_t>(kBitCount - 1 - row)];
}

void drawWorksheetText(BinaryLesson& lesson, int x, int y, std::string_view text) {
    lesson.m.drawText(y, x, lesson.c.colWhite, 35, 0, text);
}

void drawBitCell(BinaryLesson& lesson, int row, char bit) {
    const int y = worksheetRowY(row);
    // The digit already standing here must be filled over first, since clearConversionResults
    // leaves this column alone.
    lesson.m.line(kBitX, y, kBitX + 8, y + 11, lesson.c.colBackground, LineKind::FilledBox);
    drawWorksheetText(lesson, kBitX, y, std::string(1, bit));
}

}  // namespace

void drawConversionLabels(BinaryLesson& lesson) {
    // The run of blanks in the sentence keeps x 170..195 free, where convertDecimalToBinary writes
    // the number.
    drawWorksheetText(lesson, 7, 275,
                      "Beispiel: Umwandlung von dezimal          in den Binärcode und zurück."_cp);
    drawWorksheetText(lesson, 7, 289, "Zahl / Rest : Teiler = Binärwert  Rest"_cp);
    drawWorksheetText(lesson, 186, 289, "Binärwert x Teiler = Dezimalwert"_cp);
    for (int k = 0; k < kBitCount; ++k) drawRowLabels(lesson, k);
    // MSB and LSB stand 2 pixels below the text lines of rows 0 (y 302) and 10 (y 422); they have
    // to move with worksheetRowY.
    lesson.m.drawText(304, 124, lesson.c.colYellow, 32, 0,
                      std::string(kFont32SmallArrowLeft) + " MSB");
    lesson.m.drawText(424, 124, lesson.c.colYellow, 32, 0,
                      std::string(kFont32SmallArrowLeft) + " LSB");
    drawSumLabels(lesson);
    drawColumnSeparator(lesson);
    drawSignalLabels(lesson);
}

void drawRowLabels(BinaryLesson& lesson, int row) {
    const int y = worksheetRowY(row);
    const std::string weight = fourDigits(rowWeight(row));
    drawWorksheetText(lesson, 64, y, ": " + weight);
    drawWorksheetText(lesson, 97, y, "=");
    drawWorksheetText(lesson, 232, y + 3, "*");
    drawWorksheetText(lesson, 241, y, weight);
    drawWorksheetText(lesson, 268, y, "=");
}

void drawSumLabels(BinaryLesson& lesson) {
    lesson.m.line(287, 433, 315, 433, lesson.c.colWhite);
    drawWorksheetText(lesson, 228, 435, "Summe");
    drawWorksheetText(lesson, 268, 435, "=");
}

void drawColumnSeparator(BinaryLesson& lesson) {
    lesson.m.line(181, 290, 181, 432, lesson.c.colWhite);
}

// The F4 prompt takes the place of these labels and of the signal between them. enterNewNumber
// calls this at its end, and the pulses come back with the next showBitSignal.
void drawSignalLabels(BinaryLesson& lesson) {
    drawWorksheetText(lesson, 5, 435, "Signal:");
    lesson.m.drawText(447, 26, lesson.c.colYellow, 32, 0,
                      "MSB " + std::string(kFont32SmallArrowRight));
    lesson.m.drawText(447, 190, lesson.c.colYellow, 32, 0,
                      std::string(kFont32SmallArrowLeft) + " LSB");
}

void clearConversionResults(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const int bg = lesson.c.colBackground;
    m.line(170, 275, 195, 286, bg, LineKind::FilledBox);  // the number in the sentence
    m.line(20, 302, 60, 433, bg, LineKind::FilledBox);    // "Zahl / Rest"
    m.line(153, 302, 180, 433, bg, LineKind::FilledBox);  // "Rest"
    m.line(206, 302, 216, 433, bg, LineKind::FilledBox);  // bits of the check
    // This fill stops at 432 because the sum line lies at y 433 and is not drawn again after a
    // conversion.
    m.line(290, 302, 325, 432, bg, LineKind::FilledBox);  // products
    m.line(290, 435, 325, 446, bg, LineKind::FilledBox);  // sum
}

void convertDecimalToBinary(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    clearConversionResults(lesson);

    lesson.bitDigits.fill('0');
    const std::string numberText = fourDigits(lesson.conversionNumber);
    m.drawText(275, 170, c.colYellow, 35, 0, numberText);
    for (int k = 0; k < kBitCount; ++k) drawWorksheetText(lesson, kBitX, worksheetRowY(k), "0");

    // The rows appear top-down as on paper: each remainder is written as the
    // rest of the row above and again as the number of its own row.
    const auto rows = convertByDivisors(lesson.conversionNumber);
    // With 1765, row 0 takes off 1024 and leaves 741, which is written as the rest of row 0 and as
    // the number of row 1. Row 0 itself repeats the full number in yellow, as there is no row
    // above it.
    for (int k = 0; const ConversionRow& row : rows) {
        bitOfRow(lesson, k) = row.bit;
        if (k == 0) {
            m.drawText(worksheetRowY(0), kNumberX, c.colYellow, 35, 0, numberText);
        } else {
            const std::string remainder = fourDigits(row.number);
            drawWorksheetText(lesson, kRestX, worksheetRowY(k - 1), remainder);
            drawWorksheetText(lesson, kNumberX, worksheetRowY(k), remainder);
        }
        drawBitCell(lesson, k, row.bit);
        ++k;
    }
    // The last rest has no following row to write it, so it is added after the loop.
    drawWorksheetText(lesson, kRestX, worksheetRowY(10), fourDigits(rows.back().rest));
}

// The sum is built from the stored bits and not copied from conversionNumber, so it really checks
// the conversion: 11011100101 gives 1024 + 512 + 128 + 64 + 32 + 4 + 1 = 1765. restoreInputRow
// also calls this while a new number is being asked for, and then the bits are still those of the
// old number.
void showBinaryCheck(BinaryLesson& lesson) {
    for (int k = 0; k < kBitCount; ++k)
        drawWorksheetText(lesson, kCheckBitX, worksheetRowY(k),
                          std::string(1, bitOfRow(lesson, k)));
    int sum = 0;
    for (int k = 0; k < kBitCount; ++k) {
        const int product = checkProduct(k, bitOfRow(lesson, k));
        drawWorksheetText(lesson, checkProductX(k, product), worksheetRowY(k), fourDigits(product));
        sum += product;
    }
    lesson.m.drawText(435, 290, lesson.c.colYellow, 35, 0, fourDigits(sum));
}

void showBitSignal(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    const int right = kSignalLeft + kBitCount * kSignalCell;
    m.line(kSignalLeft, 436, right, 462, c.colBackground, LineKind::FilledBox);
    // Eleven cells of 12 pixels run from x 55 to 187; the loop includes the right end, which makes
    // twelve dotted lines.
    for (int x = kSignalLeft; x <= right; x += kSignalCell)
        m.line(x, 438, x, 460, c.colWhite, LineKind::Plain, gfx::kDottedLine);
    for (int j = 0; j < kBitCount; ++j)
        m.drawText(454, 60 + kSignalCell * j, c.colWhite, 32, 0,
                   std::string(1, bitOfRow(lesson, j)));

    // Every 1 is a pulse of its own, so a run of ones shows an edge at each
    // cell boundary, which makes the bits easy to count.
    m.draw(gfx::fig::colour(c.colLightBlue));
    for (int j = 0; j < kBitCount; ++j) {
        // Each cell starts from its own absolute position on the base line at y 450. A 1 rises to
        // 438, runs 12 pixels and falls back; a 0 just runs along the base.
        m.draw(gfx::fig::moveTo(kSignalLeft + kSignalCell * j, kSignalBase));
        m.draw(bitOfRow(lesson, j) == '1' ? "U12R12D12" : "R12");
    }
}

}  // namespace lesson2

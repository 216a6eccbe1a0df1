/*
 * Draws the table of code words and redraws single rows when the selection moves. Positions come
 * from three small functions, tableRowY, columnX and bitX, which the heads, the words and the
 * inverted bits share, so that a mark lands exactly on its digit. What a row looks like depends on
 * lesson.selectedRow at the time of drawing: to move the selection, change it first, then redraw
 * the old row and the new one.
 */
#include "lessons/lesson6/code_table.h"

#include <string>

namespace lesson6 {

namespace {

constexpr int kFirstRowY = 41;
// Equals the height of the selection frame, y - 1 to y + 11 inclusive, so neighbouring rows touch
// but never overlap.
constexpr int kRowPitch = 13;
constexpr int kValueRight = 26;  // the values end here
constexpr int kLeft = 3, kRight = 313;
constexpr int kBitPitch = 11;  // a digit and a blank in font 35, spacing 1
constexpr int kFirstColumnX = 40;
constexpr int kColumnPitch = 54;

// The second head line of the two codes without weights.
std::string_view propertyOf(Code code) {
    // Shares y 31 with the weights, so a code should have either weights or a property, or the two
    // would overprint.
    return code == Code::Excess3 ? "Ziffer+3" : code == Code::Gray ? "einschrittig" : "";
}

int wordWidth(const Lesson6& lesson, Code code) {
    // The word 0 serves as a sample for the width; this and bitX rely on 0 and 1 being equally
    // wide.
    return lesson.m.kit().textWidth(35, 1, spacedBits(0, infoOf(code).bitCount));
}

// x of a text of `width` pixels centred over the column of `code`.
int centredX(const Lesson6& lesson, Code code, int width) {
    // A text wider than the code word gets a negative offset and starts left of the column.
    return columnX(code) + (wordWidth(lesson, code) - width) / 2;
}

void drawHeads(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const int white = lesson.c.colWhite;
    m.drawText(18, kValueRight - m.kit().textWidth(35, 0, "Zahl"), white, 35, 0, "Zahl");
    for (Code code : kCodes) {
        const CodeInfo& info = infoOf(code);
        m.drawText(18, centredX(lesson, code, m.kit().textWidth(35, 0, info.name)), white, 35, 0,
                   info.name);
        for (int i = 0; i < info.bitCount; ++i)
            m.drawText(31, bitX(code, i), white, 32, 0, weightOf(code, i));
        const std::string_view property = propertyOf(code);
        if (!property.empty())
            m.drawText(31, centredX(lesson, code, m.kit().textWidth(32, 0, property)), white, 32, 0,
                       property);
    }
}

// Inverts bit i of the entry: a filled box in colRed behind the digit,
// the digit itself in the background colour.
void invertBit(Lesson6& lesson, Code code, int bit, char digit, int y) {
    const int x = bitX(code, bit);
    // The box goes first: it covers the white digit already drawn by drawEntry, and the new digit
    // then stands on it.
    lesson.m.line(x - 1, y, x + 5, y + 10, lesson.c.colRed, gfx::LineKind::FilledBox);
    lesson.m.drawText(y, x, lesson.c.colBackground, 35, 1, std::string(1, digit));
}

void drawEntry(Lesson6& lesson, Code code, int value, bool selected) {
    gfx::Machine& m = lesson.m;
    const int y = tableRowY(value);
    const auto word = codeWord(code, value);
    if (!word) {
        m.drawText(y, centredX(lesson, code, m.kit().textWidth(35, 1, "-")), lesson.c.colWhite, 35,
                   1, "-");
        return;
    }
    const int bits = infoOf(code).bitCount;
    m.drawText(y, columnX(code), lesson.c.colWhite, 35, 1, spacedBits(*word, bits));
    if (!selected) return;
    const unsigned changed = changedBits(code, value);
    for (int i = 0; i < bits; ++i) {
        // The leftmost digit is the highest bit. Gray 8 is 1100 and 7 is 0100, so changed is 1000
        // and just i = 0, with shift 3, is inverted.
        const int shift = bits - 1 - i;
        if ((changed >> shift) & 1u)
            invertBit(lesson, code, i, (*word >> shift) & 1u ? '1' : '0', y);
    }
}

void drawRow(Lesson6& lesson, int value) {
    gfx::Machine& m = lesson.m;
    const bool selected = value == lesson.selectedRow;
    const int y = tableRowY(value);
    const std::string text = std::to_string(value);
    m.drawText(y, kValueRight - m.kit().textWidth(35, 1, text) + 1,
               selected ? lesson.c.colYellow : lesson.c.colWhite, 35, 1, text);
    for (Code code : kCodes) drawEntry(lesson, code, value, selected);
    // Drawn last and one pixel outside the inverted boxes, so the frame stays whole.
    if (selected) m.line(kLeft, y - 1, kRight, y + 11, lesson.c.colYellow, gfx::LineKind::Box);
}

}  // namespace

int tableRowY(int value) { return kFirstRowY + kRowPitch * value; }

// The number of the enumerator is the column number, so reordering Code moves the columns.
int columnX(Code code) { return kFirstColumnX + kColumnPitch * static_cast<int>(code); }

int bitX(Code code, int bit) { return columnX(code) + kBitPitch * bit; }

void drawCodeTable(Lesson6& lesson) {
    drawHeads(lesson);
    for (int v = 0; v < kValueCount; ++v) drawRow(lesson, v);
}

void redrawTableRow(Lesson6& lesson, int value) {
    const int y = tableRowY(value);
    // Wipes exactly one row pitch, which removes an old frame without touching the rows above and
    // below.
    lesson.m.line(kLeft, y - 1, kRight, y + 11, lesson.c.colBackground, gfx::LineKind::FilledBox);
    drawRow(lesson, value);
}

int nextRow(int row) { return row + 1 >= kValueCount ? 0 : row + 1; }

// A remainder would not do here: in C++ -1 % 16 is -1, not 15.
int previousRow(int row) { return row - 1 < 0 ? kValueCount - 1 : row - 1; }

}  // namespace lesson6

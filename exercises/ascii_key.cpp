/*
 * Draws a caption, a head row of hex digits over a rule and six rows of sixteen character cells,
 * all placed from the given corner by a fixed label width, cell width and row pitch.
 */
#include "exercises/ascii_key.h"

#include <string>

#include "exercises/task_text.h"

namespace exercises {

namespace {

constexpr int kLabelWidth = 22;  // the row labels "010" ... "111"
// The labels and sixteen cells take 22 + 16 * 14 = 246 pixels, which is kAsciiKeyWidth in the
// header, so these widths and that constant change together.
constexpr int kCellWidth = 14;
constexpr int kRowPitch = 12;

}  // namespace

void drawAsciiKey(screens::App& app, int x, int y) {
    gfx::Machine& m = app.m;
    m.drawText(y, x, app.c.colLightBlue, 32, 0, "ASCII: Zeile D6 D5 D4, Spalte D3 ... D0 (hex)");
    const int headY = y + 12, firstRowY = headY + 11;
    for (unsigned low = 0; low < 16; ++low) {
        const std::string digit = hexText(low);
        const int cx = x + kLabelWidth + kCellWidth * static_cast<int>(low);
        m.drawText(headY, cx + (kCellWidth - m.kit().textWidth(32, 0, digit)) / 2,
                   app.c.colLightBlue, 32, 0, digit);
    }
    m.line(x + kLabelWidth - 2, headY + 9, x + kAsciiKeyWidth, headY + 9, app.c.colDarkGray);
    for (unsigned high = 2; high < 8; ++high) {
        const int ry = firstRowY + kRowPitch * static_cast<int>(high - 2);
        m.drawText(ry + 2, x, app.c.colLightBlue, 32, 0, dualText(high, 3));
        for (unsigned low = 0; low < 16; ++low) {
            // The row gives the upper three bits and the column the lower four: row 4, column 1 is
            // 0x41, the letter A.
            const unsigned code = high << 4 | low;
            if (code == 0x7Fu) continue;  // DEL prints nothing
            // The blank has a name, so that its cell is not read as empty.
            const std::string cell = code == 0x20u ? std::string("SP") : std::string(1, char(code));
            const int font = code == 0x20u ? 32 : 35;
            const int cx = x + kLabelWidth + kCellWidth * static_cast<int>(low);
            m.drawText(code == 0x20u ? ry + 2 : ry,
                       cx + (kCellWidth - m.kit().textWidth(font, 0, cell)) / 2, app.c.colWhite,
                       font, 0, cell);
        }
    }
}

}  // namespace exercises

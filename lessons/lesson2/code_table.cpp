/*
 * Draws the sixteen four-bit patterns as table rows with pulse signals and moves the selection
 * that decides which signals are on show. showCodeSignal runs on every redraw and reads
 * selectedCodeRow and allCodeSignals. The ↓ and ↑ actions change just these two fields and leave
 * the drawing to that redraw, while F5 draws its signals itself.
 */
#include "lessons/lesson2/code_table.h"

#include <string>

#include "gfx/figure.h"
#include "screens/lesson_ui.h"
#include "screens/pulse_figure.h"

namespace lesson2 {

namespace {

constexpr int kBitColumnX[] = {346, 365, 384, 403};  // weights 8, 4, 2, 1
constexpr int kSignalX = 550;

bool isCodeRow(int row) { return row >= 0 && row < kCodeRowCount; }

void drawWeightHeads(gfx::Machine& m, int colour) {
    for (int i = 0; i < 4; ++i) {
        const int x = kBitColumnX[i];
        m.drawText(258, x + 6, colour, 32, 0, std::to_string(3 - i));
        m.drawText(260, x - 1, colour, 35, 0, "2");
        m.drawText(274, x, colour, 32, 1, screens::glyph::kFont32SmallArrowDown);
    }
}

// For v = 10 the shifts by 3, 2, 1 and 0 give 1 0 1 0, followed by "= 10", A and a dash.
void drawCodeRow(gfx::Machine& m, int colour, int v) {
    const int y = codeRowY(v);
    for (int i = 0; i < 4; ++i)
        m.drawText(y, kBitColumnX[i], colour, 35, 1, (v >> (3 - i)) & 1 ? "1 " : "0 ");
    m.drawText(y, 430, colour, 35, 1, (v < 10 ? "=  " : "= ") + std::to_string(v));
    m.drawText(y, 485, colour, 35, 1, std::string(1, "0123456789ABCDEF"[v]));
    // Patterns above 1001 are no BCD digit.
    m.drawText(y, 525, colour, 35, 1, v < 10 ? std::to_string(v) : std::string("-"));
}

void drawCodeSignalOfRow(BinaryLesson& lesson, int row) {
    lesson.m.draw(gfx::fig::colour(lesson.c.colLightBlue));
    if (!isCodeRow(row)) return;
    lesson.m.draw(gfx::fig::moveTo(kSignalX, codeRowY(row) + 9));
    lesson.m.draw(codeSignalFigure(row));
}

}  // namespace

std::string codeSignalFigure(int row) {
    return isCodeRow(row) ? screens::pulseFigure(unsigned(row), 4, screens::kTableRowPulse) : "";
}

void drawCodeTable(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    const int white = lesson.c.colWhite;
    drawWeightHeads(m, white);
    m.drawText(260, 433, white, 35, 0, "Dual-");
    m.drawText(260, 475, white, 35, 0, "Hex-");
    m.drawText(260, 515, white, 35, 0, "BCD-");
    for (int x : {433, 475, 515}) m.drawText(271, x, white, 35, 0, "Code");
    m.drawText(271, kSignalX, white, 35, 0, "Signale");
    for (int v = 0; v < kCodeRowCount; ++v) drawCodeRow(m, white, v);
}

void redrawCodeRowsBetween(BinaryLesson& lesson, int top, int bottom) {
    // For the pixel rows 432..447 of the number prompt this picks table rows 13 (y 428) and 14 (y
    // 439); row 12 ends at 428 and row 15 starts at 450.
    for (int v = 0; v < kCodeRowCount; ++v) {
        // A row's texts and signal fill the 12 pixel rows from codeRowY.
        if (codeRowY(v) + 11 < top || codeRowY(v) > bottom) continue;
        drawCodeRow(lesson.m, lesson.c.colWhite, v);
        if (lesson.allCodeSignals || lesson.selectedCodeRow == v) drawCodeSignalOfRow(lesson, v);
    }
}

void showCodeSignal(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    // The fill covers the signals of all sixteen rows, because the row selected before is not
    // remembered.
    if (!lesson.allCodeSignals)
        m.line(kSignalX, 284, 620, 462, lesson.c.colBackground, gfx::LineKind::FilledBox);
    drawCodeSignalOfRow(lesson, lesson.selectedCodeRow);
}

void nextCodeRow(BinaryLesson& lesson) {
    lesson.allCodeSignals = false;
    // After F5 the selection is 16, so ↓ goes on to row 0 and ↑ to row 15.
    lesson.selectedCodeRow = lesson.selectedCodeRow + 1 > 15 ? 0 : lesson.selectedCodeRow + 1;
}

void previousCodeRow(BinaryLesson& lesson) {
    lesson.allCodeSignals = false;
    lesson.selectedCodeRow = lesson.selectedCodeRow - 1 < 0 ? 15 : lesson.selectedCodeRow - 1;
}

void showAllCodeSignals(BinaryLesson& lesson) {
    // The flag must be set before the loop, or each showCodeSignal would wipe the signal drawn
    // before it. The loop counts in selectedCodeRow itself and so leaves it at 16, which is
    // kNoCodeRow.
    lesson.allCodeSignals = true;
    for (lesson.selectedCodeRow = 0; lesson.selectedCodeRow < kCodeRowCount;
         ++lesson.selectedCodeRow)
        showCodeSignal(lesson);
}

}  // namespace lesson2

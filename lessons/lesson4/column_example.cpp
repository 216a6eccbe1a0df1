/*
 * Draws the stepwise example for both panels; a ColumnExample supplies the numbers, the operation
 * and the row positions. The task starts with question marks, and each step replaces those of one
 * column and moves the marker one column left. No step depends on a stored intermediate result,
 * since the column work is computed afresh from the two numbers. The step counter and the clearing
 * before a restart are left to the caller.
 */
#include "lessons/lesson4/column_example.h"

#include <string>

#include "lessons/lesson4/panel_text.h"
#include "screens/lesson_ui.h"

namespace lesson4 {

// 221 + 115 = 336 and 221 - 115 = 106.
const ColumnExample kAdditionExample{
    .resultY = 232, .carryY = 219, .markerY = 243, .a = 221, .b = 115, .subtracts = false};
const ColumnExample kSubtractionExample{
    .resultY = 442, .carryY = 429, .markerY = 453, .a = 221, .b = 115, .subtracts = true};

ColumnWork ColumnExample::work() const {
    // The width of 8 matches the eight cells drawn; a ninth digit shows up only as carryOut.
    return subtracts ? subtractInColumns(a, b, 8) : addInColumns(a, b, 8);
}

void drawMarker(Lesson4& l, const ColumnExample& e, int x) {
    l.m.drawText(e.markerY, x, l.c.colYellow, 32, 1, screens::glyph::kFont32SmallArrowUp);
}

void drawExampleTask(Lesson4& l, const ColumnExample& e) {
    const int R = e.resultY;
    digits(l, 190, R - 40, dualText(e.a, 8));
    digits(l, 190, R - 28, dualText(e.b, 8));
    digits(l, 190, e.carryY, "????????", 32, l.c.colYellow);
    l.m.line(180, R - 3, 268, R - 3, l.c.colWhite);
    digits(l, 190, R, "????????");
    text(l, 293, R - 40, std::to_string(e.a));
    text(l, 283, R - 28, e.sign());
    text(l, 295, R - 28, std::to_string(e.b));
    l.m.line(278, R - 3, 313, R - 3, l.c.colWhite);
    text(l, 283, R, "=");
    drawMarker(l, e, 260);
}

void drawColumnStep(Lesson4& l, const ColumnExample& e, int k) {
    gfx::Machine& m = l.m;
    // Columns are 10 pixels wide and go leftwards: k = 1 gives x = 260 and k = 8 gives 190.
    const int x = 270 - 10 * k;
    const int bg = l.c.colBackground;
    const int R = e.resultY, C = e.carryY;
    const ColumnStep step = columnStep(e.work(), k);  // k is 1 .. 8
    if (k == 1) {
        // The LSB column has no carry coming in: its own cell gets a "-".
        m.line(260, R, 270, R + 20, bg, gfx::LineKind::FilledBox);
        m.line(260, C, 270, C + 7, bg, gfx::LineKind::FilledBox);
        m.line(x - 10, C, x - 1, C + 7, bg, gfx::LineKind::FilledBox);
        m.drawText(C, 260, l.c.colYellow, 32, 0, "-");
    } else if (k == 8) {
        // Only the result cell is cleared, because the carry row has no question mark at x = 180,
        // left of the MSB.
        m.line(x, R, x + 9, R + 20, bg, gfx::LineKind::FilledBox);
    } else {
        // The box is 20 pixels high so that it removes the old marker, 11 pixels below the result
        // row, along with the question mark.
        m.line(x, R, x + 9, R + 20, bg, gfx::LineKind::FilledBox);
        m.line(x - 10, C, x - 1, C + 7, bg, gfx::LineKind::FilledBox);
    }
    m.drawText(R, x, l.c.colWhite, 35, k <= 4 ? 0 : 1, step.result);
    // Empty only after the MSB column without a carry out, as in 221 - 115. Step 1 of the addition
    // is 1 + 1: it writes "0" at 260 and the carry "1" at 250.
    if (!step.carry.empty()) m.drawText(C, x - 10, l.c.colYellow, 32, 0, step.carry);
    drawMarker(l, e, x - 10);
}

void drawUnsolvedRows(Lesson4& l, const ColumnExample& e) {
    // Draws over what is there without erasing it, so solved digits must be cleared beforehand, as
    // resetAddition does.
    for (int x = 190; x <= 260; x += 10) {
        l.m.drawText(e.carryY, x, l.c.colYellow, 32, 0, "?");
        l.m.drawText(e.resultY, x, l.c.colWhite, 35, 0, "?");
    }
    drawMarker(l, e, 260);
}

}  // namespace lesson4

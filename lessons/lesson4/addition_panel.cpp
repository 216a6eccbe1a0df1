/*
 * Shows the addition panel and runs its second example step by step. The panel first draws the
 * rules, a fully worked example and the unsolved task. After that, stepAddition writes one column
 * per key press, and resetAddition restores the unsolved task. Both share additionStep, which is
 * the next column to solve, with 9 meaning that the example is finished. The erased boxes must
 * match the positions used by the column drawing.
 */
#include <string>
#include "lessons/lesson4/arithmetic_panels.h"
#include "lessons/lesson4/column_example.h"

#include "lessons/lesson4/panel_text.h"
#include "screens/lesson_ui.h"

namespace lesson4 {

namespace {

void drawInstructionLine(Lesson4& l) {
    text(l, 5, 252, "Lösen Sie das Beispiel 2 selbst und bestätigen Sie durch Taste      ."_cp);
    // The key cap fills the gap left by the blanks before the full stop in the line above.
    screens::drawKeyCap(l.m, 300, 252, screens::glyph::kFont31ArrowLeft, l.c.colWhite);
}

// After the MSB column: the ninth digit, the decimal sum and the note on
// the code growing by one place.
void finishAddition(Lesson4& l) {
    gfx::Machine& m = l.m;
    // The eight digits start at x = 190, so the ninth goes one column further left. The example
    // needs it: 221 + 115 = 336, which is 1 0101 0000 in dual form.
    m.drawText(232, 180, l.c.colWhite, 35, 1, "1");
    // Clears the instruction first, because the note is written into the same rows.
    m.line(5, 252, 319, 276, l.c.colBackground, gfx::LineKind::FilledBox);
    text(l, 293, 232, std::to_string(kAdditionExample.decimalResult()));
    text(l, 5, 252, "Merke: Entsteht bei der Addition des MSB ein Übertrag, so wird der"_cp);
    text(l, 5, 264, "Code um eine Stelle erweitert, hier um die Wertigkeit  2    = 256."_cp);
    // The raised 8 completes the "2" in the gap of the line above, giving 2 to the power of 8 =
    // 256.
    m.drawText(264, 263, l.c.colWhite, 32, 0, "8");
}

}  // namespace

void showAdditionPanel(Lesson4& l) {
    gfx::Machine& m = l.m;
    screens::drawParagraph(l.app, 4, 32,
                           {
                               "Wie bei der Addition von Dezimalzahlen wird Stelle für Stelle"_cp,
                               "addiert. Die Dualzahlen werden dazu stellenrichtig unterein-"_cp,
                               "ander geschrieben: das MSB links, das LSB rechts. Man beginnt"_cp,
                               "an der niederwertigsten Stelle (LSB) und geht danach jeweils"_cp,
                               "eine Stelle nach links zur nächsthöheren Wertigkeit weiter."_cp,
                               "Dabei gelten die folgenden Regeln:"_cp,
                           });
    text(l, 5, 104, "2-Bit-");
    text(l, 5, 116, "Addition :");
    text(l, 152, 104, "3-Bit-");
    text(l, 152, 116, "Addition :");
    tableRow(l, 50, 104, {"0", "+", "0", "=", "0"});
    tableRow(l, 50, 116, {"0", "+", "1", "=", "1"});
    tableRow(l, 50, 128, {"1", "+", "0", "=", "1"});
    tableRow(l, 50, 140, {"1", "+", "1", "=", "0  Übertrag 1"_cp});
    tableRow(l, 197, 104, {"0", "+", "0", "+", "1", "=", "1"});
    tableRow(l, 197, 116, {"0", "+", "1", "+", "1", "=", "0  Übertrag 1"_cp});
    tableRow(l, 197, 128, {"1", "+", "0", "+", "1", "=", "0  Übertrag 1"_cp});
    tableRow(l, 197, 140, {"1", "+", "1", "+", "1", "=", "1   Übertrag 1"_cp});
    text(l, 5, 152, "Der Übertrag wird immer unter die nächsthöhere Stelle geschrieben."_cp);
    text(l, 5, 164, "Dabei müssen dann 3 Bitwerte addiert werden."_cp);
    text(l, 5, 178, "Beispiel 1 :");

    // 181 + 46 = 227, worked out in full.
    const ColumnWork sum = addInColumns(181, 46, 8);
    digits(l, 10, 192, dualText(181, 8));
    text(l, 119, 192, "Dualzahl 1");
    digits(l, 10, 204, dualText(46, 8));
    text(l, 110, 204, "+ Dualzahl 2");
    // The row shows the carry coming into each column: for 181 + 46 it reads "-1111---", since the
    // columns with weights 4 to 32 each hand one on.
    digits(l, 10, 219, sum.carries, 32, l.c.colYellow);
    m.drawText(216, 110, l.c.colYellow, 35, 0, "+ Übertrag"_cp);
    m.line(8, 229, 88, 229, l.c.colWhite);
    digits(l, 10, 232, sum.digits);
    text(l, 110, 232, "=  Summe");

    text(l, 180, 178, "Beispiel 2 :");
    drawExampleTask(l, kAdditionExample);
    drawInstructionLine(l);
}

void stepAddition(Lesson4& l) {
    // After the eighth step the counter is 9, so the next press starts the example over instead of
    // asking for a column that does not exist.
    if (l.additionStep > 8) {
        resetAddition(l);
        return;
    }
    drawColumnStep(l, kAdditionExample, l.additionStep);
    // Tested before the counter moves on, so the final note appears together with the MSB column.
    if (l.additionStep == 8) finishAddition(l);
    ++l.additionStep;
}

void resetAddition(Lesson4& l) {
    gfx::Machine& m = l.m;
    const int bg = l.c.colBackground;
    // Starts at x = 180 rather than 190 to take in the ninth digit, and reaches down to 252 so
    // that the marker at y = 243 goes too.
    m.line(180, 232, 270, 252, bg, gfx::LineKind::FilledBox);
    // Also starts at 180, where the last step wrote the carry out of the MSB.
    m.line(180, 219, 270, 226, bg, gfx::LineKind::FilledBox);
    m.line(293, 232, 319, 242, bg, gfx::LineKind::FilledBox);
    // Draws the question marks onto the boxes just cleared; doing it earlier would erase them
    // again.
    drawUnsolvedRows(l, kAdditionExample);
    m.line(5, 252, 319, 276, bg, gfx::LineKind::FilledBox);
    drawInstructionLine(l);
    l.additionStep = 1;
}

}  // namespace lesson4

/*
 * Explains subtraction with borrows and runs its step-by-step example. showSubtractionPanel draws
 * the rules, one solved example and one open task. stepSubtraction then works through that task
 * one step per call, with l.subtractionStep holding the step due next, and resetSubtraction takes
 * the task and the counter back to the start.
 */
#include <string>
#include "lessons/lesson4/arithmetic_panels.h"
#include "lessons/lesson4/column_example.h"

#include "lessons/lesson4/panel_text.h"

namespace lesson4 {

void showSubtractionPanel(Lesson4& l) {
    gfx::Machine& m = l.m;
    screens::drawParagraph(
        l.app, 4, 291,
        {
            "Wie bei der Addition werden die Dualzahlen stellenrichtig"_cp,
            "untereinander geschrieben und vom LSB an Bit für Bit nach"_cp,
            "diesen Regeln subtrahiert. Bei 0 - 1 wird von der nächsthöheren"_cp,
            "Stelle eine 1 entliehen; dann sind dort 3 Bitwerte zu subtrahieren."_cp,
        });
    text(l, 5, 340, "2-Bit-");
    text(l, 5, 352, "Subtrakt.:");
    text(l, 153, 340, "3-Bit-");
    text(l, 153, 352, "Subtrakt.:");
    tableRow(l, 50, 340, {"0", "-", "0", "=", "0"});
    tableRow(l, 50, 352, {"0", "-", "1", "=", "1  Entlehn. 1"});
    tableRow(l, 50, 364, {"1", "-", "0", "=", "1"});
    tableRow(l, 50, 376, {"1", "-", "1", "=", "0"});
    // The third term is the borrow taken by the column to the right. For example, 0 - 1 - 1 = -2
    // is written as digit 0 with a borrow of 1, which is worth 2 here.
    tableRow(l, 198, 340, {"0", "-", "0", "-", "1", "=", "1   Entlehn. 1"});
    tableRow(l, 198, 352, {"0", "-", "1", "-", "1", "=", "0  Entlehn. 1"});
    tableRow(l, 198, 364, {"1", "-", "0", "-", "1", "=", "0"});
    tableRow(l, 198, 376, {"1", "-", "1", "-", "1", "=", "1   Entlehn. 1"});
    text(l, 5, 389, "Beispiel 1 :");

    // 181 - 46 = 135, worked out in full.
    const ColumnWork difference = subtractInColumns(181, 46, 8);
    digits(l, 10, 402, dualText(181, 8));
    text(l, 118, 402, "Dualzahl 1");
    digits(l, 10, 414, dualText(46, 8));
    text(l, 110, 414, "- Dualzahl 2");
    digits(l, 10, 429, difference.carries, 32, l.c.colYellow);
    m.drawText(426, 110, l.c.colYellow, 35, 0, "- Entlehnung");
    m.line(8, 439, 88, 439, l.c.colWhite);
    digits(l, 10, 442, difference.digits);
    text(l, 110, 442, "= Differenz");

    text(l, 180, 389, "Beispiel 2 :");
    drawExampleTask(l, kSubtractionExample);
}

void stepSubtraction(Lesson4& l) {
    // A value of 9 means the example is finished, so the call after step 8 clears it instead of
    // drawing.
    if (l.subtractionStep > 8) {
        resetSubtraction(l);
        return;
    }
    drawColumnStep(l, kSubtractionExample, l.subtractionStep);
    if (l.subtractionStep == 8)
        text(l, 293, 442, std::to_string(kSubtractionExample.decimalResult()));
    ++l.subtractionStep;
}

void resetSubtraction(Lesson4& l) {
    gfx::Machine& m = l.m;
    const int bg = l.c.colBackground;
    // Erasing comes first, because boxes drawn later would wipe whatever drawUnsolvedRows puts in
    // their area. The third box removes the decimal result written in step 8.
    m.line(180, 442, 270, 462, bg, gfx::LineKind::FilledBox);
    m.line(180, 429, 270, 438, bg, gfx::LineKind::FilledBox);
    m.line(293, 442, 319, 452, bg, gfx::LineKind::FilledBox);
    drawUnsolvedRows(l, kSubtractionExample);
    l.subtractionStep = 1;
}

}  // namespace lesson4

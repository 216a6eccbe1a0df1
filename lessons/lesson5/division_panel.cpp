/*
 * Draws the fixed division panel and plays its example 2 one step per call. showDivisionPanel lays
 * out the rules, both examples and the key hint; stepDivision takes the drawing data of the
 * current step from divisionSteps() and counts divisionStep down; resetDivision wipes the working
 * area and goes back to step 8. Both handlers end with noteLesson5, so the text version follows
 * the counters in Lesson5.
 */
#include <algorithm>

#include "lessons/lesson5/division_steps.h"
#include "lessons/lesson5/lesson5_description.h"
#include "lessons/lesson5/lesson5_panels.h"
#include "screens/lesson_ui.h"
#include "screens/text_block.h"

namespace lesson5 {

namespace {

// The arrow that marks the working row.
constexpr std::string_view kRowMarker = screens::glyph::kFont31ArrowLeft;

void instructionLines(Lesson5& l) {
    text(l, 327, 300, "Lösen Sie das Beispiel Schritt für Schritt selbst und"_cp);
    // The blanks before the full stop are the gap for the key cap drawn at x 588; new wording
    // moves the gap, and that x has to follow.
    text(l, 327, 312, "bestätigen Sie sich das jeweilige Zwischenergebnis mit      ."_cp);
    screens::drawKeyCap(l.m, 588, 312, screens::glyph::kFont31ArrowDown, l.c.colWhite);
}

void rulesTable(Lesson5& l) {
    text(l, 324, 118, "Divisionsregeln :");
    l.m.line(324, 130, 399, 130, l.c.colWhite);
    l.m.line(330, 138, 426, 191, l.c.colYellow, gfx::LineKind::Box);
    const std::string_view rules[4][3] = {
        {"0", "0", "unzulässig"_cp}, {"0", "1", "0"}, {"1", "0", "unzulässig"_cp}, {"1", "1", "1"}};
    for (int row = 0; row < 4; ++row) {
        const int y = 141 + 12 * row;
        text(l, 335, y, rules[row][0]);
        text(l, 347, y, ":");
        text(l, 355, y, rules[row][1]);
        text(l, 365, y, "=");
        text(l, 375, y, rules[row][2]);
    }
}

// Worked by hand: 1011 - 111 leaves 100, the next 0 comes down and 1000 - 111 leaves 1; 11 is
// below 111 and gives the quotient digit 0; 111 - 111 leaves 000. Digits stand 10 pixels apart, so
// one brought down keeps the x it has in the dividend.
void example1(Lesson5& l) {
    const int brown = l.c.colBrown, white = l.c.colWhite;
    text(l, 440, 118, "Beispiel 1 :");
    text(l, 460, 131, "Dividend     :  Divisor  =  Quotient", brown);
    text(l, 461, 143, "   91            :      7      =      13", brown);
    digits(l, 445, 155, "1011011");
    text(l, 516, 155, ":");
    digits(l, 525, 155, "111");
    text(l, 561, 155, "=");
    digits(l, 573, 155, "1101");
    text(l, 445, 167, "-");
    digits(l, 455, 167, "111");
    l.m.line(445, 179, 480, 179, white);
    digits(l, 455, 181, "1000");
    text(l, 445, 193, "-");
    digits(l, 465, 193, "111");
    l.m.line(455, 205, 490, 205, white);
    text(l, 485, 207, "1");
    text(l, 495, 207, "1");
    digits(l, 485, 219, "111");
    text(l, 445, 231, "-");
    digits(l, 485, 231, "111");
    l.m.line(483, 243, 510, 243, white);
    digits(l, 485, 245, "000");
    // Each quotient digit and the partial result it comes from.
    const int joins[4][2] = {{484, 172}, {494, 198}, {504, 212}, {514, 236}};
    for (int i = 0; i < 4; ++i) {
        // Each join runs right from its partial result, then up to the arrow under quotient digit
        // i. For i = 0 that is from x 484 to 575 at y 172, then up to y 168.
        const int x = 573 + 10 * i, column = x + 2;
        l.m.drawText(166, x, white, 32, 0, kFont32SmallArrowUp);
        dotted(l, joins[i][0], joins[i][1], column, joins[i][1], white);
        dotted(l, column, joins[i][1], column, 168, white);
    }
    // The digits brought down from the dividend.
    const int down[3][3] = {{485, 173, 172}, {495, 199, 198}, {505, 211, 210}};
    // Each entry holds the arrow's x, the arrow's y and the y where the dotted line ends. drawText
    // takes y before x, unlike text and digits.
    for (const auto& d : down) {
        l.m.drawText(d[1], d[0], brown, 32, 0, kFont32SmallArrowDown);
        dotted(l, d[0] + 2, 167, d[0] + 2, d[2], brown);
    }
}

void example2Task(Lesson5& l) {
    const int brown = l.c.colBrown;
    text(l, 324, 259, "Beispiel 2 :");
    text(l, 384, 259, "2275", brown);
    text(l, 457, 259, ":", brown);
    text(l, 478, 259, "13", brown);
    text(l, 505, 259, "=", brown);
    text(l, 555, 259, "175", brown);
    digits(l, 335, 272, "100011100011");
    text(l, 457, 272, ":");
    digits(l, 465, 272, "1101");
    text(l, 505, 272, "=");
    l.m.drawText(272, 625, l.c.colYellow, 31, 0, kRowMarker);
}

}  // namespace

void showDivisionPanel(Lesson5& l) {
    screens::drawParagraph(
        l.app, 324, 32,
        {
            "Bei der Division dividiert man zunächst so viele Stellen"_cp,
            "des Dividenden, wie nötig sind, damit der Teilquotient 1"_cp,
            "wird. Von diesen Stellen wird der Divisor subtrahiert; an"_cp,
            "die Differenz hängt man die nächstniedrigere Stelle des"_cp,
            "Dividenden an und dividiert das Ergebnis wieder durch den"_cp,
            "Divisor, bis alle Stellen verbraucht sind; ein Teildividend unter"_cp,
            "dem Divisor gibt eine 0. Mit Rest folgen Nachkommastellen."_cp,
        });
    rulesTable(l);
    example1(l);
    example2Task(l);
    instructionLines(l);
}

// Steps count down from 8 to 1, so step 8 is read from index 7. divisionStep must stay within 1 ..
// 8, because the index is not checked here.
void stepDivision(Lesson5& l) {
    gfx::Machine& m = l.m;
    const DivisionStep& s = divisionSteps()[static_cast<std::size_t>(l.divisionStep - 1)];
    // Erasing comes first; done later it would wipe whatever this step draws inside the same
    // boxes.
    for (const Box& b : s.clears)
        m.line(b.x1, b.y1, b.x2, b.y2, l.c.colBackground, gfx::LineKind::FilledBox);
    m.drawText(s.markerY, 625, l.c.colYellow, 31, 0, kRowMarker);
    for (const WorkingItem& item : s.working) {
        if (item.digitsOrLine.empty()) {
            m.line(item.x, item.y, item.x2, item.y2, l.c.colWhite);
        } else {
            digits(l, item.x, item.y, item.digitsOrLine);
        }
    }
    // n is the quotient digit's place from the left: step 8 gives n = 1 and x 517, step 1 gives n
    // = 8 and x 587.
    const int n = 9 - l.divisionStep;
    const int x = 507 + 10 * n;
    text(l, x, 272, s.quotientDigit);
    m.drawText(283, x, l.c.colWhite, 32, 0, kFont32SmallArrowUp);
    const Box& c = s.connector;
    dotted(l, c.x1, c.y1, c.x2, c.y1, l.c.colWhite);
    dotted(l, c.x2, c.y1, c.x2, c.y2, l.c.colWhite);
    if (s.broughtDown) {
        m.drawText(s.arrowY, s.arrowX, l.c.colBrown, 32, 0, kFont32SmallArrowDown);
        dotted(l, s.lineX, 284, s.lineX, s.lineEndY, l.c.colBrown);
    }
    // Digits of an earlier pass stay on the screen until RETURN clears them.
    l.divisionStepsShown = std::max(l.divisionStepsShown, n);
    // Stops at 1, so a further call draws the last step again instead of leaving the table. The
    // note comes last because it reads divisionStepsShown.
    if (l.divisionStep > 1) --l.divisionStep;
    noteLesson5(l);
}

// The first box starts at x 517, the first quotient digit, and so spares the task to its left in
// the same row. The second takes the full width below that row, including the key hint, which is
// therefore drawn again.
void resetDivision(Lesson5& l) {
    l.m.line(517, 272, 638, 462, l.c.colBackground, gfx::LineKind::FilledBox);
    l.m.line(321, 282, 638, 462, l.c.colBackground, gfx::LineKind::FilledBox);
    instructionLines(l);
    l.divisionStep = 8;
    l.divisionStepsShown = 0;
    noteLesson5(l);
}

}  // namespace lesson5

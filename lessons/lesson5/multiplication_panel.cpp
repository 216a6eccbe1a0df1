/*
 * Draws the fixed multiplication half of the lesson: an introduction, the one-digit rules, two
 * worked examples and a heading for the learner's own. showMultiplicationPanel calls the helpers
 * in turn, and they share nothing but the Lesson5 they draw through. Both examples compute their
 * columns once with multiplyInColumns and print rows of that result, so partial products, carries
 * and product belong together. The decimal numbers and the screen positions are written out by
 * hand and have to follow when the factors change.
 */
#include "lessons/lesson5/column_multiplication.h"
#include "lessons/lesson5/lesson5_panels.h"
#include "screens/text_block.h"

namespace lesson5 {

namespace {

// A left arrow with the two dotted lines that join a partial product to
// its multiplier digit.
void connector(Lesson5& l, int arrowX, int arrowY, int toX, int toY) {
    // The vertical line runs from toY up to y 120, just below the rule under the factors at y 118.
    // The calls pass toX 222, 232 and 242, which lie under the three multiplier digits that start
    // at x 220.
    l.m.drawText(arrowY, arrowX, l.c.colWhite, 32, 0, kFont32SmallArrowLeft);
    dotted(l, arrowX + 6, arrowY + 3, arrowX + 13, arrowY + 3, l.c.colWhite);
    dotted(l, toX, toY, toX, 120, l.c.colWhite);
}

void rulesTable(Lesson5& l) {
    text(l, 4, 80, "Multiplikationsregeln:");
    l.m.line(4, 92, 100, 92, l.c.colWhite);
    l.m.line(16, 98, 68, 148, l.c.colYellow, gfx::LineKind::Box);
    // The last digit is the logical AND of the first two: 1 * 1 is the one case that gives 1.
    const char* rules[4][3] = {{"0", "0", "0"}, {"0", "1", "0"}, {"1", "0", "0"}, {"1", "1", "1"}};
    for (int row = 0; row < 4; ++row) {
        const int y = 100 + 12 * row;
        text(l, 20, y, rules[row][0]);
        text(l, 31, y + 2, "*");
        text(l, 40, y, rules[row][1]);
        text(l, 50, y, "=");
        text(l, 60, y, rules[row][2]);
    }
}

// 27 * 5 = 135: a five-digit multiplicand, a three-digit multiplier.
void example1(Lesson5& l) {
    // 5 is 0101 in four digits, so row 0 holds just zeros and is left out. Rows 1 to 3 stand for
    // 27 * 4, 0 and 27, and each starts 10 pixels further right so that equal weights share a
    // column: 108 + 0 + 27 = 135.
    const ColumnMultiplication cm = multiplyInColumns(27, 5);
    const int brown = l.c.colBrown;
    text(l, 135, 80, "Beispiel 1 :");
    text(l, 150, 94, "Multiplikand", brown);
    text(l, 210, 96, "*", brown);
    text(l, 219, 94, "Multiplikator", brown);
    digits(l, 160, 106, screens::dualText(27, 5));
    text(l, 210, 108, "*");
    digits(l, 220, 106, screens::dualText(5, 3));
    l.m.drawText(108, 263, l.c.colWhite, 32, 0, kFont32SmallArrowRight);
    text(l, 275, 106, "27", brown);
    text(l, 292, 108, "*", brown);
    text(l, 301, 106, "5", brown);
    l.m.line(158, 118, 247, 118, l.c.colWhite);
    // The multiplier's three digits are partial rows 1 .. 3.
    digits(l, 160, 120, partialRowText(cm, 1, 5));
    text(l, 136, 132, "+");
    digits(l, 170, 132, partialRowText(cm, 2, 5));
    text(l, 136, 144, "+");
    digits(l, 180, 144, partialRowText(cm, 3, 5));
    text(l, 136, 156, "+");
    digits(l, 151, 158, carryRowText(cm, 1, 8), 32, l.c.colYellow);
    l.m.drawText(158, 230, l.c.colYellow, 32, 0, "Übertrag"_cp);
    l.m.line(148, 168, 235, 168, l.c.colWhite);
    text(l, 136, 171, "=");
    digits(l, 150, 171, productText(cm, 8));
    l.m.drawText(173, 230, l.c.colWhite, 32, 0, kFont32SmallArrowLeft);
    text(l, 242, 171, "Produkt = 135", brown);
    connector(l, 210, 122, 222, 124);
    connector(l, 220, 134, 232, 136);
    connector(l, 230, 146, 242, 148);
}

// 181 * 11 = 1991: the columns get two carries.
void example2(Lesson5& l) {
    const ColumnMultiplication cm = multiplyInColumns(181, 11);
    const int brown = l.c.colBrown, yellow = l.c.colYellow;
    text(l, 5, 184, "Beispiel 2 :");
    digits(l, 20, 197, screens::dualText(181, 8));
    text(l, 100, 199, "*");
    digits(l, 110, 197, screens::dualText(11, 4));
    l.m.drawText(199, 155, l.c.colWhite, 32, 0, kFont32SmallArrowRight);
    text(l, 165, 197, "181", brown);
    text(l, 184, 199, "*", brown);
    text(l, 193, 197, "11", brown);
    l.m.line(18, 209, 147, 209, l.c.colWhite);
    // The rows stand for 181 * 8, 0, 181 * 2 and 181: 1448 + 0 + 362 + 181 = 1991.
    for (int r = 0; r < 4; ++r) {
        const int y = 211 + 12 * r;
        if (r > 0) text(l, 6, y, "+");
        digits(l, 20 + 10 * r, y, partialRowText(cm, r, 8));
    }
    text(l, 6, 259, "+");
    digits(l, 20, 262, carryRowText(cm, 1, 11), 32, yellow);
    l.m.drawText(262, 130, yellow, 32, 0, "Übertrag 1"_cp);
    // A second carry row is needed because of column 5 (weight 32): three partial rows have a 1
    // there and a carry comes in, so four ones make two pairs and send two carries to column 6.
    text(l, 6, 271, "+");
    digits(l, 20, 274, carryRowText(cm, 2, 11), 32, yellow);
    l.m.drawText(274, 130, yellow, 32, 0, "Übertrag 2"_cp);
    l.m.line(18, 285, 212, 285, l.c.colWhite);
    text(l, 6, 288, "=");
    digits(l, 20, 288, productText(cm, 11));
    l.m.drawText(290, 130, l.c.colWhite, 32, 0, kFont32SmallArrowLeft);
    text(l, 142, 288, "Produkt = 1991", brown);
}

}  // namespace

void showMultiplicationPanel(Lesson5& l) {
    screens::drawParagraph(
        l.app, 4, 32,
        {
            "Wie bei der Multiplikation von Dezimalzahlen werden auch hier die"_cp,
            "Dualcodes nebeneinander geschrieben und Stelle für Stelle mit-"_cp,
            "einander multipliziert. Die einzelnen Teilprodukte werden zum"_cp,
            "Schluss mit den entstehenden Überträgen zusammengezählt."_cp,
        });
    rulesTable(l);
    example1(l);
    example2(l);
    screens::drawParagraph(l.app, 180, 211,
                           {
                               "Beachte: Müssen vier Stellen"_cp,
                               "oder mehr addiert werden, so"_cp,
                               "gibt jedes Einser-Paar einen"_cp,
                               "Übertrag 1 nach links: Ü1, Ü2."_cp,
                           });
    // multiplicationMode clears this spot and draws its own heading here when the learner starts.
    text(l, 5, 305, "Beispiel 3 : Wählen Sie selbst !"_cp);
}

}  // namespace lesson5

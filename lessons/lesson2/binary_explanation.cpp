/*
 * Draws a page of explanation about decimal and binary numbers, with 26 as the worked example in
 * both. One Page object wraps the machine and the colours and is handed to each section in turn;
 * the sections only draw and neither wait for keys nor keep anything. Every position is a fixed
 * coordinate, so a section does not depend on where the one before it ended, but text, arrows and
 * underlines that belong together must be moved together.
 */
#include "lessons/lesson2/binary_explanation.h"

#include <string>

#include "screens/lesson_ui.h"

namespace lesson2 {

namespace {

using screens::glyph::kFont32SmallArrowDown;
using screens::glyph::kFont32SmallArrowUp;

// Fixes font and colour for the page's few text styles. It takes x before y, whereas drawText
// wants y first, so the helpers swap the two. It holds references only and must not outlive the
// machine and colours it was built from.
class Page {
public:
    explicit Page(BinaryLesson& lesson) : m_(lesson.m), c_(lesson.c) {}

    void text(int x, int y, std::string_view s) { m_.drawText(y, x, c_.colWhite, 35, 0, s); }
    void small(int x, int y, std::string_view s, int spacing = 0) {
        m_.drawText(y, x, c_.colWhite, 32, spacing, s);
    }
    void smallYellow(int x, int y, std::string_view s, int spacing = 0) {
        m_.drawText(y, x, c_.colYellow, 32, spacing, s);
    }
    void arrows(std::initializer_list<int> xs, int y, std::string_view glyph, int spacing) {
        for (int x : xs) small(x, y, glyph, spacing);
    }
    void underline(int x1, int x2, int y) { m_.line(x1, y, x2, y, c_.colWhite); }

private:
    gfx::Machine& m_;
    const screens::ColourScheme& c_;
};

void drawNumberBases(Page& p) {
    p.text(5, 20, "* Dezimalzahl - Binärzahl - Was ist das ?"_cp);
    // Underlines on this page lie 11 pixels below the top of their text, here 20 + 11 = 31. The
    // ends are fixed numbers and do not follow a changed wording.
    p.underline(12, 187, 31);
    p.text(12, 32, "Die dezimale Darstellung hat die Zahl 10 als Basis, die binäre die Zahl 2."_cp);
    p.text(12, 44, "Dezimal zählt man über 10 Ziffern:"_cp);
    p.text(242, 44, "--> 0  1  2  3  4  5  6  7  8  9   ");
    p.text(12, 56, "Binär zählt man nur über 2 Ziffern:"_cp);
    p.text(242, 56, "--> 0 und 1");
    p.text(32, 68,
           "=> Dabei bedeuten: 0 = keine Spannung (0 V, Low-Pegel L),  "
           "1 = Spannung (z. B. +5 V, High-Pegel H)."_cp);
    p.text(32, 80,
           "Alle Zahlenwerte werden durch Kombinationen (Bitfolgen) von 0 und 1 dargestellt."_cp);
}

void drawDecimalExample(Page& p) {
    p.text(5, 93, "* Beispiel für dezimale Zahlendarstellung mit der 10 als Basis:"_cp);
    p.underline(12, 283, 104);
    // Both exponents are in one string, its blanks placing them over the two tens; they start 2
    // pixels higher than the tens to look raised.
    p.small(98, 107, "1      0");
    p.text(86, 109, "10      10      <-- Wertigkeit");
    p.arrows({89, 118}, 121, kFont32SmallArrowDown, 1);
    p.text(5, 130, "    Zahl  26  =  2*10 + 6*1   ");
    p.arrows({76, 108}, 142, kFont32SmallArrowDown, 1);
    p.text(75, 151, "2");
    p.text(108, 151, "6");
    p.text(130, 151, "= 26 dezimal");
}

void drawBitNames(Page& p) {
    // Both columns share these row heights, which keeps the two descriptions level line by line.
    // The last row, at 222, ends just above the text that drawBinaryExample puts at 232.
    constexpr int y[] = {172, 182, 192, 202, 212, 222};
    p.small(355, y[0], "höchstwertiges Bit"_cp);
    p.smallYellow(355, y[1], "Most Significant Bit");
    p.smallYellow(380, y[2], "M S B", 1);
    // Which bit goes first is the method's choice: the signals here and
    // the PCM code send the MSB first, the serial interface the LSB.
    p.small(355, y[3], "(steht immer links;");
    p.small(355, y[4], "hier und bei PCM");
    p.small(355, y[5], "zuerst gesendet)");

    p.small(470, y[0], "niederwertigstes Bit");
    p.smallYellow(470, y[1], "Least Significant Bit");
    p.smallYellow(510, y[2], "L S B", 1);
    p.small(470, y[3], "(steht immer rechts;");
    p.small(470, y[4], "an der seriellen Schnitt-");
    p.small(470, y[5], "stelle zuerst gesendet)");
}

void drawBinaryExample(Page& p) {
    p.text(333, 93, "* Beispiel für die binäre Zahlendarstellung mit der 2 als Basis:"_cp);
    p.underline(340, 613, 104);
    const int exponentX[] = {417, 444, 473, 498, 523};
    // The exponents fall from 4 to 0, each 6 pixels right of its base: the 4 at 417 belongs to the
    // 2 at 411.
    for (int i = 0; i < 5; ++i) p.small(exponentX[i], 107, std::to_string(4 - i));
    // Only four bases are drawn here; the fifth, at 517, begins the string that follows.
    for (int x : {411, 438, 467, 492}) p.text(x, 109, "2");
    p.text(517, 109, "2     <-- Wertigkeit");
    p.arrows({412, 439, 468, 493, 518}, 121, kFont32SmallArrowDown, 0);
    p.text(342, 130, "Zahl  26  =  1*16 + 1*8 + 0*4 + 1*2 +0*1");
    // The arrows in the next line repeat these positions, because arrows() takes a braced list and
    // not an array; change both together.
    const int digitX[] = {401, 431, 457, 485, 508};
    p.arrows({401, 431, 457, 485, 508}, 142, kFont32SmallArrowDown, 1);
    // 26 = 16 + 8 + 2, hence 1 1 0 1 0 from the highest place down.
    const char* digits[] = {"1", "1", "0", "1", "0"};
    for (int i = 0; i < 5; ++i) p.text(digitX[i], 151, digits[i]);
    p.text(531, 151, "= 26 dezimal");
    // These point up at the first and the last digit, the two bits that drawBitNames describes
    // underneath.
    p.arrows({401, 508}, 163, kFont32SmallArrowUp, 1);
    drawBitNames(p);

    // Leads over to the code table below; the underline marks the name.
    p.text(333, 232, "Es folgen einige »gewichtete Codes«: Jede Binärstelle"_cp);
    p.underline(415, 500, 243);
    p.text(340, 244, "hat eine feste, vereinbarte Wertigkeit, die über ihr steht."_cp);
}

void drawDivisors(Page& p) {
    p.text(5, 165, "* Umwandlung Dezimalzahl in Binärzahl und Binärzahl in Dezimalzahl:"_cp);
    p.underline(12, 321, 176);
    p.text(12, 178, "Merke: Die Größe der Zahl bestimmt die Mindestanzahl der Bits."_cp);
    p.text(46, 190, "Die Teiler sind Potenzen der Basis 2."_cp);
    p.text(46, 202, "Der größte Teiler darf in der Zahl nur einmal vorkommen."_cp);
    // The blanks after the 2 leave room for its exponent 10, drawn separately in the smaller font.
    p.text(12, 217, "Nachfolgend die Teilerfaktoren bis 2   , d.h. für einen Code bis 11 Bit ."_cp);
    p.small(180, 215, "10");
    // Eleven columns, 28 pixels apart: i = 0 puts the 2 at x 21 with exponent 10, i = 10 puts it
    // at x 301 with exponent 0.
    for (int i = 0; i <= 10; ++i) {
        p.small(28 + 28 * i, 231, std::to_string(10 - i));
        p.text(21 + 28 * i, 233, "2");
        p.small(22 + 28 * i, 246, kFont32SmallArrowDown, 1);
    }
    // All eleven values are one string, lined up with the columns above by blanks alone, so
    // another font or column step needs new blanks.
    p.text(12, 257,
           "1024    512   256    128     64     32     16       8        4       2       1");
}

}  // namespace

void drawBinaryExplanation(BinaryLesson& lesson) {
    Page page(lesson);
    drawNumberBases(page);
    drawDecimalExample(page);
    drawBinaryExample(page);
    drawDivisors(page);
}

}  // namespace lesson2

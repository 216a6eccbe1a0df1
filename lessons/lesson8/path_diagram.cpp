/*
 * Paints the block diagram of the transmission path from fixed coordinates, transmitter above and
 * receiver below. Pen passes everything on to the machine: text, boxes and lines bring their
 * colour with them, while figure strings use the drawing position and colour left by earlier
 * figure calls. For that reason each symbol starts with a BM move, and yellow parts are followed
 * by a return to white, which the receiver counts on when it is drawn after the transmitter.
 */
#include <cmath>
#include <string_view>

#include "gfx/figure.h"
#include "lessons/lesson8/path_diagram.h"
#include "screens/globals.h"
#include "screens/lesson_ui.h"

namespace lesson8 {

namespace {

// Glyphs of font 31 and font 32 used as arrowheads.
using screens::glyph::kFont31DownTriangle;
using screens::glyph::kFont31SmallRightTriangle;
using screens::glyph::kFont31UpTriangle;

// Takes x before y throughout, whereas drawText wants the row first. It holds a reference to the
// machine and must not outlive it; white is copied once.
class Pen {
public:
    explicit Pen(Lesson8& l) : m_(l.m), white_(l.c.colWhite) {}

    void text(int x, int y, int font, std::string_view s, int colour) {
        m_.drawText(y, x, colour, font, 0, s);
    }
    void text(int x, int y, int font, std::string_view s) { text(x, y, font, s, white_); }
    void small(int x, int y, std::string_view s) { text(x, y, 32, s); }
    void box(int x1, int y1, int x2, int y2) {
        m_.line(x1, y1, x2, y2, white_, gfx::LineKind::Box);
    }
    void line(int x1, int y1, int x2, int y2) { m_.line(x1, y1, x2, y2, white_); }
    void figure(std::string_view s) { m_.draw(s); }
    void colour(int c) { m_.draw(gfx::fig::colour(c)); }
    void arrow(int x, int y, int font, std::string_view glyph) { text(x, y, font, glyph); }
    // One sine period of the sketches at the input and output lines.
    void sine(int x0, int y0, int colour) {
        const float left = static_cast<float>(x0), axis = static_cast<float>(y0);
        // 11 degrees per pixel over 33 pixels is 363 degrees, a little more than a period. The
        // minus sign puts the first half wave above the axis.
        for (float t = 0; t <= 33; t += 0.25f)
            m_.pset(left + t, axis - 15 * std::sin(t * 11 * screens::kRadiansPerDegree), colour);
    }

private:
    gfx::Machine& m_;
    int white_;
};

void drawTransmitter(Lesson8& l, Pen& p) {
    p.small(57, 34, "Sample");
    p.small(57, 43, "& Hold");
    p.small(123, 34, "Quanti-");
    p.small(123, 43, "sierung");
    p.small(163, 34, "  A/D- ");
    p.small(163, 43, "Umsetzer");
    p.small(218, 34, "Parallel-Serien");
    p.small(228, 43, "Umsetzer");

    p.box(50, 52, 90, 92);
    p.box(120, 52, 160, 92);
    p.box(160, 52, 200, 92);
    p.line(160, 92, 200, 52);
    p.text(168, 57, 34, "A");
    p.text(185, 72, 34, "D");
    p.box(230, 52, 265, 92);
    p.line(230, 92, 265, 52);
    p.text(237, 57, 34, "P");
    p.text(252, 72, 34, "S");
    p.box(265, 52, 285, 92);
    p.line(265, 92, 285, 52);
    p.line(265, 52, 285, 92);
    p.box(50, 112, 90, 152);

    p.colour(l.c.colWhite);
    p.figure("BM10,72");
    // From x = 10 to the box at 50, on from 90 to 120, then blank across quantiser, converters and
    // parallel lines to 285, and out to 310.
    p.figure("R40BR40R30BR110BR55R25");

    p.line(70, 112, 70, 92);
    p.line(90, 122, 180, 122);
    p.line(180, 122, 180, 92);
    p.line(90, 142, 275, 142);
    p.line(250, 142, 250, 92);
    p.line(275, 142, 275, 92);
    // A small square round (250, 142), the point where clock 3 branches to two boxes.
    p.figure("BM251,141");
    p.figure("L2D2R2U2");
    for (int y = 57; y <= 87; y += 6) p.line(200, y, 230, y);

    for (int x : {34, 105, 303}) p.arrow(x, 69, 31, kFont31SmallRightTriangle);
    for (int y = 51; y <= 81; y += 6) p.arrow(222, y, 31, screens::glyph::kFont31LongArrowRight);
    for (int x : {67, 177, 247, 272}) p.arrow(x, 93, 31, kFont31UpTriangle);

    p.figure("BM122,87");
    // Seven treads and six risers of 5 pixels climb from (122, 87) to (157, 57), inside the
    // quantiser box.
    p.figure("R5U5R5U5R5U5R5U5R5U5R5U5R5");
    p.figure("BM55,63");
    // An open switch and a capacitor: the blank BR10 is the open contact, the two flat boxes are
    // the plates. N draws and returns, so the last line runs both ways from x = 75.
    p.figure("R5NE7BR10R15BL10D9L5D1R10U1L5BD3L5D1R10U1L5D10NL20NR10");
    p.figure("U1L1D2R2U2L1BU21U1L1D2R2U2L1");
    p.figure("BM54,124");
    // Pulses at x = 57, 62 and 67 show the three clocks following each other. The middle row is
    // drawn right to left, so the pen needs no move back.
    p.figure("R3U6R2D6R20");
    p.figure("BD11L15U6L2D6L8");
    p.figure("BD11R13U6R2D6R10");

    p.small(83, 120, "1");
    p.small(82, 131, "2");
    p.small(82, 142, "3");
    p.small(63, 102, "1");
    p.small(172, 102, "2");
    p.small(242, 102, "3");
    p.small(267, 102, "3");
    p.small(14, 120, "Impuls-");
    p.small(16, 129, "gene-");
    p.small(16, 138, "rator");
    p.sine(11, 72, l.c.colRed);

    p.figure("BM288,66");
    // BR3 leaves a gap at x = 290 for the synchronising pulse, added in yellow afterwards.
    p.figure("R2BR3R3U9R5D9R2U9R2D9R2U9R2D9R3");
    p.colour(l.c.colYellow);
    p.figure("BM290,66");
    p.figure("U9R2D9");
    p.figure("BM279,110");
    p.figure("R2U9R2D9R1");
    p.colour(l.c.colWhite);
}

void drawReceiver(Lesson8& l, Pen& p) {
    p.small(39, 259, "Zwischen-");
    p.small(39, 268, "speicher");
    p.small(93, 259, "Ser.-Parall.-");
    p.small(93, 268, "umsetzer");
    p.small(161, 259, "  D/A- ");
    p.small(161, 268, "Umsetzer");
    p.small(239, 259, "Tief-");
    p.small(239, 268, "pass");

    p.box(50, 277, 90, 317);
    p.box(90, 277, 130, 317);
    p.line(90, 317, 130, 277);
    p.text(98, 282, 34, "S");
    p.text(115, 297, 34, "P");
    p.box(160, 277, 200, 317);
    p.line(160, 317, 200, 277);
    p.text(168, 282, 34, "D");
    p.text(185, 297, 34, "A");
    p.box(230, 277, 270, 317);
    p.box(50, 337, 90, 377);

    p.figure("BM10,297");
    p.figure("R40BR150R30BR40R35");
    for (int y = 282; y <= 312; y += 6) p.line(130, y, 160, y);
    for (int x : {30, 215, 303}) p.arrow(x, 294, 31, kFont31SmallRightTriangle);
    for (int y = 276; y <= 306; y += 6) p.arrow(152, y, 31, screens::glyph::kFont31LongArrowRight);

    p.line(70, 337, 70, 317);
    p.line(90, 347, 110, 347);
    p.line(110, 347, 110, 317);
    p.line(90, 367, 180, 367);
    p.line(180, 367, 180, 317);
    // The one clock arrow pointing down: the pulse unit takes signal 4 from the store, while 5 and
    // 6 go up to the converters.
    p.arrow(67, 333, 31, kFont31DownTriangle);
    p.arrow(107, 318, 31, kFont31UpTriangle);
    p.arrow(177, 318, 31, kFont31UpTriangle);

    p.figure("BM54,349");
    p.figure("R3U6R2D6R20");
    p.figure("BD11L15U6L2D6L8");
    p.figure("BD11R13U6R2D6R10");
    p.small(83, 345, "4");
    p.small(82, 356, "5");
    p.small(82, 367, "6");
    p.small(63, 325, "4");
    p.small(102, 325, "5");
    p.small(172, 325, "6");
    p.small(10, 345, "Impuls-");
    p.small(10, 354, "aufbe-");
    p.small(9, 363, "reitung");

    p.figure("BM51,297");
    p.figure("R9U7R1D14L1U7BD3R10D17");
    p.figure("BL10BU23R29");
    p.arrow(85, 291, 32, screens::glyph::kFont32SmallArrowRight);
    p.arrow(68, 310, 32, screens::glyph::kFont32SmallArrowDown);
    p.figure("BM234,286");
    // A resistor in series and a capacitor across: the usual RC low pass.
    p.figure("R6U3R12D6L12U3BR12R15BL8D9L5D1R10U1L5BD3L5D1R10U1L5D10NL23NR8");
    p.figure("U1L1D2R2U2L1BU21U1L1D2R2U2L1");

    p.figure("BM12,291");
    p.figure("R3BR3R3U9R5D9R2U9R2D9R2U9R2D9R3");
    p.colour(l.c.colYellow);
    p.figure("BM15,291");
    p.figure("U9R2D9");
    p.colour(l.c.colWhite);
    p.sine(276, 297, l.c.colGreen);
}

}  // namespace

void drawPathBlockDiagram(Lesson8& l) {
    Pen p(l);
    const screens::ColourScheme& c = l.c;
    drawTransmitter(l, p);
    drawReceiver(l, p);
    p.text(13, 78, 32, "(A)", c.colRed);
    p.text(73, 99, 32, "(B)", c.colLightGreen);
    p.text(97, 78, 32, "(C)", c.colMagenta);
    // D stands at the transmitter's output and again at the receiver's input, the two ends of the
    // line.
    p.text(290, 78, 32, "(D)", c.colWhite);
    p.text(13, 303, 32, "(D)", c.colWhite);
    p.text(210, 303, 32, "(E)", c.colMagenta);
    p.text(277, 303, 32, "(F)", c.colGreen);
    p.small(340, 444, "Bei der digitalen Übertragung ist das Ausgangssignal wegen"_cp);
    p.small(340, 453, "S&H und mehrerer Speichervorgänge immer verzögert."_cp);
}

}  // namespace lesson8

/*
 * Shows how negative numbers are coded in four bits: a table of the codes from +7 to -7, their
 * pulse signals, and one worked complement that the user can step. showNegativePanel draws the
 * fixed part and has to come first, because showComplement clears and fills gaps inside that
 * frame. raiseNegative and lowerNegative change only negativeValue and draw nothing, so
 * showComplement must run after them. They keep the value within -7 to -1, and the lookups in
 * kComplements depend on that range.
 */
#include "lessons/lesson4/negative_panel.h"

#include <string>

#include "gfx/figure.h"
#include "lessons/lesson4/panel_text.h"
#include "screens/lesson_ui.h"

namespace lesson4 {

namespace {

constexpr std::string_view kPlusMinus = "±"_cp;

// The worked complement of -1 .. -7 (index -value - 1).
struct Complement {
    // Four digits each, MSB first. inverted flips every bit of positive, and negative is inverted
    // plus 0001: for -6 that is 0110, 1001, 1010.
    std::string_view label, positive, inverted, negative;
    // Carries that arise when 1 is added to inverted. For -4, 1011 + 1 carries into bit 1 and
    // again into bit 2, giving 1100. A carry into bit 3 would need inverted to end in 111, which
    // +1 to +7 never produce.
    bool carryIntoBit2, carryIntoBit1;
};
constexpr Complement kComplements[7] = {
    {"+1", "0001", "1110", "1111", false, false}, {"+2", "0010", "1101", "1110", false, true},
    {"+3", "0011", "1100", "1101", false, false}, {"+4", "0100", "1011", "1100", true, true},
    {"+5", "0101", "1010", "1011", false, false}, {"+6", "0110", "1001", "1010", false, true},
    {"+7", "0111", "1000", "1001", false, false},
};

// Shared by all rows of the calculation, so the digits to be added stand exactly below each other,
// MSB on the left.
constexpr int kBitX[4] = {578, 593, 608, 623};

// bits must hold four characters, as the loop does not look at its length.
void bitRow(Lesson4& l, int y, std::string_view bits) {
    for (std::size_t i = 0; i < 4; ++i) text(l, kBitX[i], y, bits.substr(i, 1));
}

void codeTable(Lesson4& l) {
    gfx::Machine& m = l.m;
    text(l, 330, 115, "Signale");
    m.drawText(129, 324, l.c.colYellow, 32, 0, "MSB   LSB");
    // The weights 4, 2 and 1 are written as powers of two, each exponent 7 pixels right of its
    // base and 2 higher. The sign column has no weight here and gets the ± mark instead.
    const int weightX[3] = {394, 411, 428};
    const char* exponents[3] = {"2", "1", "0"};
    for (int i = 0; i < 3; ++i) {
        text(l, weightX[i], 115, "2");
        m.drawText(113, weightX[i] + 7, l.c.colWhite, 32, 0, exponents[i]);
    }
    m.drawText(117, 378, l.c.colYellow, 32, 0, kPlusMinus);
    for (int x : {378, 395, 412, 429})
        m.drawText(129, x, l.c.colWhite, 32, 1, screens::glyph::kFont32SmallArrowDown);

    // Rows run from +7 at y 140 down to -7 at y 294. The labels below and drawCodePulses use the
    // same order and the same step of 11, so all three must change together.
    for (int i = 0; i < 15; ++i) {
        const int v = 7 - i, y = 140 + 11 * i;
        // The conversion to unsigned wraps modulo a power of two, so the low four bits are the
        // two's complement code: -3 becomes 1101.
        const unsigned code = static_cast<unsigned>(v) & 15u;  // 4-bit two's complement
        // Only the sign digit is coloured: red for positive, white for zero, blue for negative.
        const int signColour = v > 0 ? l.c.colRed : v == 0 ? l.c.colWhite : l.c.colBlue;
        m.drawText(y, 378, signColour, 35, 1, (code & 8u) ? "1 " : "0 ");
        m.drawText(y, 395, l.c.colWhite, 35, 1, (code & 4u) ? "1 " : "0 ");
        m.drawText(y, 412, l.c.colWhite, 35, 1, (code & 2u) ? "1 " : "0 ");
        m.drawText(y, 429, l.c.colWhite, 35, 1, (code & 1u) ? "1 " : "0 ");
    }
    text(l, 443, 115, "Dual-");
    text(l, 443, 126, "Code");
    for (int i = 0; i < 15; ++i) {
        const int v = 7 - i;
        // Sign and magnitude are put together separately because to_string writes no plus. Zero
        // gets a second blank in place of the sign, which keeps its digit in line with the others.
        const std::string label =
            v == 0 ? "=  0"
                   : std::string("= ") + (v > 0 ? "+" : "-") + std::to_string(v < 0 ? -v : v);
        m.drawText(140 + 11 * i, 442, l.c.colWhite, 35, 1, label);
    }
    m.drawText(307, 373, l.c.colYellow, 32, 0, "MSB        LSB");
}

void complementFrame(Lesson4& l) {
    gfx::Machine& m = l.m;
    text(l, 476, 115, "Bildung des Zweierkomplements:");
    m.line(476, 126, 626, 126, l.c.colWhite);
    // The run of blanks leaves room for the number that showComplement writes at x 518.
    text(l, 476, 135, "Die Zahl     wird berechnet aus der");
    // These heights are the rows in which showComplement writes the positive, inverted and
    // negative bits.
    for (const auto& [y, caption] :
         {std::pair{148, "positiven Zahl"}, std::pair{163, "invertiert ="},
          std::pair{206, "= negative Zahl"}}) {
        text(l, 476, y, caption);
        m.drawText(y, 564, l.c.colWhite, 31, 0, screens::glyph::kFont31LongArrowRight);
    }
    text(l, 476, 175, "+1 bei LSB");
    text(l, 568, 175, "+");
    bitRow(l, 175, "0001");
    text(l, 476, 187, "+ Übertrag"_cp);
    m.line(565, 200, 630, 200, l.c.colWhite);
}

}  // namespace

// Entry i belongs to the value 7 - i, like the table rows. U and D are the edges, 9 pixels high,
// and R10 is the width of one bit, so +5 (0101) is low, high, low, high. Adjacent equal bits merge
// into one longer run, each figure is 40 wide and each ends on its base line.
const std::array<std::string_view, 15> kCodePulseFigures = {
    "R10U9R30D9",        "R10U9R20D9R10",        "R10U9R10D9R10U9R10D9", "R10U9R10D9R20",
    "R20U9R20D9",        "R20U9R10D9R10",        "R30U9R10D9",           "R40",
    "U9R40D9",           "U9R30D9R10",           "U9R20D9R10U9R10D9",    "U9R20D9R20",
    "U9R10D9R10U9R20D9", "U9R10D9R10U9R10D9R10", "U9R10D9R20U9R10D9",
};

void showNegativePanel(Lesson4& l) {
    screens::drawParagraph(l.app, 325, 32,
                           {
                               "Analoge Signalwerte können positiv oder negativ sein, z. B."_cp,
                               "bei einer Sinuskurve oder einem Audiosignal. Beim Digitali-"_cp,
                               "sieren müssen deshalb auch negative Werte gebildet werden."_cp,
                               "Üblich ist das Zweierkomplement: Die positive Dualzahl wird"_cp,
                               "invertiert, und am LSB wird der Dualwert 1 addiert."_cp,
                               "Dargestellt sind die Werte von -7 bis +7:"_cp,
                           });
    codeTable(l);
    complementFrame(l);
    screens::drawParagraph(l.app, 325, 320,
                           {
                               "Merke: Das Most Significant Bit MSB bestimmt das Vorzeichen"_cp,
                               "der Dualzahl. Die Zahlen reichen daher nur halb so weit: 4 Bit"_cp,
                               "ergeben 16 Codewerte von -8 bis +7; die Tabelle lässt den Code"_cp,
                               "1000 für -8 weg. MSB = 0 kennzeichnet einen positiven Wert oder"_cp,
                               "die Null, MSB = 1 einen negativen Codewert."_cp,
                           });
    // The note on the growing code (addition, left) holds for numbers
    // without a sign only.
    screens::drawParagraph(
        l.app, 325, 390,
        {
            "Beim Rechnen im Zweierkomplement bleibt die Stellenzahl fest:"_cp,
            "Ein Übertrag aus dem MSB fällt weg, z. B. +5 + (-5) mit 4 Bit:"_cp,
            "0101 + 1011 = (1)0000 = 0. Die Erweiterung um eine Stelle (links"_cp,
            "bei der Addition) gilt nur für Dualzahlen ohne Vorzeichen."_cp,
        });
}

// Every figure gets its own start point, since the one before it leaves the pen 40 pixels to the
// right. With originY 0 the base line lies 9 pixels below the top of its table row, so a pulse
// rises to the height of the digits.
void drawCodePulses(Lesson4& l) {
    l.m.draw(gfx::fig::colour(l.c.colLightBlue));
    int y = 149 + l.originY;
    for (const std::string_view figure : kCodePulseFigures) {
        l.m.draw(gfx::fig::moveTo(325 + l.originX, y));
        l.m.draw(figure);
        y += 11;
    }
}

void showComplement(Lesson4& l) {
    gfx::Machine& m = l.m;
    const int bg = l.c.colBackground;
    // Each field is cleared before it is written, as every step reuses the same places.
    m.line(518, 135, 528, 146, bg, gfx::LineKind::FilledBox);
    m.drawText(135, 518, l.c.colBlue, 35, 0,
               gfx::formatNumber("##", static_cast<float>(l.negativeValue)));
    m.line(547, 148, 560, 159, bg, gfx::LineKind::FilledBox);
    // One box covers both the positive and the inverted row. It ends at y 174, just above the
    // fixed +0001 row, which must survive.
    m.line(575, 148, 630, 174, bg, gfx::LineKind::FilledBox);
    // The carry row has to be cleared even when nothing follows: going from -4 to -5 would
    // otherwise leave both ones standing.
    m.line(590, 188, 615, 198, bg, gfx::LineKind::FilledBox);
    m.line(575, 206, 630, 217, bg, gfx::LineKind::FilledBox);
    // Maps -1 to entry 0 and -7 to entry 6; any value outside that range would index past the
    // table.
    const Complement& row = kComplements[-l.negativeValue - 1];
    m.drawText(148, 549, l.c.colRed, 35, 0, row.label);
    bitRow(l, 148, row.positive);
    bitRow(l, 163, row.inverted);
    bitRow(l, 206, row.negative);
    if (row.carryIntoBit2) m.drawText(189, 594, l.c.colYellow, 32, 0, "1");
    if (row.carryIntoBit1) m.drawText(189, 609, l.c.colYellow, 32, 0, "1");
    m.noteScreen(gfx::ScreenNote::Description, describeNegativePanel(l.negativeValue));
}

// Needs a value from -7 to -1, like showComplement, but works from its argument alone and draws
// nothing.
std::string describeNegativePanel(int negativeValue) {
    const Complement& row = kComplements[-negativeValue - 1];
    return "In der Spalte Signale zu jedem Codewert von +7 bis -7 sein Impulssignal, MSB links, "
           "ein "
           "Impuls je Bit 1; Zweierkomplement von " +
           std::to_string(negativeValue) + ": positive Zahl " + std::string(row.positive) +
           ", invertiert " + std::string(row.inverted) + ", +1 bei LSB, negative Zahl " +
           std::string(row.negative);
}

// Stops at -1 instead of wrapping round, because zero has no entry in the table.
void raiseNegative(Lesson4& l) {
    if (++l.negativeValue > -1) l.negativeValue = -1;
}

// Stops at -7: the positive counterpart of -8 does not fit into four bits with a sign.
void lowerNegative(Lesson4& l) {
    if (--l.negativeValue < -7) l.negativeValue = -7;
}

}  // namespace lesson4

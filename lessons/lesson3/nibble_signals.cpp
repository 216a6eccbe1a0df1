/*
 * Draws the two digits of a byte as 4-bit pulse signals, writes their bits below and records the
 * same bits in words. showBinaryForm is the outer step: it has showNibbleSignals draw the signals,
 * then adds the divider and the hexadecimal digits. Colour and start point are set once for both
 * signals, and the low nibble's figure simply continues where the pen stopped after the high one.
 * The order high before low is therefore fixed, and no pen movement may come between them.
 */
#include "lessons/lesson3/nibble_signals.h"

#include "gfx/figure.h"
#include "screens/pulse_figure.h"

namespace lesson3 {

namespace {

constexpr int kBaseLineY = 430;
constexpr int kBitTextY = 435;
// Two pixels more than the 40 of a signal, so the second bit text starts slightly further into its
// signal than the first.
constexpr int kSecondTextOffset = 42;

bool isNibble(int value) { return value >= 0 && value <= 15; }

// The range check comes before any output, so a bad value gives neither a figure nor bits.
void drawNibbleSignal(screens::App& app, int value, int textX) {
    if (!isNibble(value)) return;
    app.m.draw(nibbleFigure(value));
    app.m.drawText(kBitTextY, nibbleBitTextX(value, textX), app.c.colWhite, 35, 1,
                   nibbleBitText(value));
}

}  // namespace

std::string nibbleFigure(int value) {
    if (!isNibble(value)) return {};
    return screens::pulseFigure(unsigned(value), 4, screens::kNibblePulse);
}

// Goes from bit 3 down to bit 0, so 10 gives "1 0 1 0". Higher bits are ignored: 16 would read "0
// 0 0 0", which is why callers check the range first.
std::string nibbleBitText(int value) {
    std::string text;
    for (int bit = 3; bit >= 0; --bit) {
        if (!text.empty()) text += ' ';
        text += (value >> bit) & 1 ? '1' : '0';
    }
    return text;
}

// With textX 165, the value 8 starts at 164 and 15 at 167; a value without a case keeps 165.
int nibbleBitTextX(int value, int textX) {
    switch (value) {
        case 0:
        case 1:
        case 8: return textX - 1;
        case 14: return textX + 1;
        case 15: return textX + 2;
        default: return textX;
    }
}

void showNibbleSignals(screens::App& app, const HexLessonState& s, int startX, int textX) {
    app.m.draw(gfx::fig::colour(app.c.colWhite));
    app.m.draw(gfx::fig::moveTo(startX, kBaseLineY));
    drawNibbleSignal(app, s.highNibble, textX);
    drawNibbleSignal(app, s.lowNibble, textX + kSecondTextOffset);
    // The signals in words, for the screen's text version.
    if (s.highNibble >= 0 && s.highNibble <= 15 && s.lowNibble >= 0 && s.lowNibble <= 15)
        app.m.noteScreen(gfx::ScreenNote::Description,
                         "Signale der Hexadezimalzahl " + s.highHexDigit + s.lowHexDigit + ": " +
                             nibbleBitText(s.highNibble) + " und " + nibbleBitText(s.lowNibble));
}

void showBinaryForm(screens::App& app, const HexLessonState& s, int startX) {
    gfx::Machine& m = app.m;
    showNibbleSignals(app, s, startX, startX + 3);
    // Between the nibbles' digits and pulses; it ends above the row of
    // bits, whose digits do not keep to the pulses' cells.
    m.line(startX + 40, 374, startX + 40, kBitTextY - 2, app.c.colYellow, gfx::LineKind::Plain,
           gfx::kDottedLine);
    m.drawText(375, startX + 17, app.c.colBlue, 31, 1, s.highHexDigit);
    m.drawText(375, startX + 60, app.c.colBlue, 31, 1, s.lowHexDigit);
}

}  // namespace lesson3

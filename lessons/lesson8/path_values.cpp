#include "lessons/lesson8/path_values.h"

#include "gfx/cp437.h"
#include "gfx/numbers.h"
#include "screens/decimal_text.h"

namespace lesson8 {

namespace {

constexpr int kFont = 32;
constexpr int kUpperVoltsY = 262, kLowerVoltsY = 271, kCodeY = 280;

}  // namespace

void drawSampleValues(Lesson8& l, int k, int x, float volts, QuantisedSample q) {
    gfx::Machine& m = l.m;
    const int blue = l.c.colLightBlue;
    // The first sample stands at the axis of C, which reaches down to the
    // upper row: the even samples take the lower one.
    const std::string before = gfx::formatNumber("###.#", volts);
    m.drawText(k % 2 == 0 ? kLowerVoltsY : kUpperVoltsY, x - 15, blue, kFont, 0, before);

    drawQuantisedValue(l, x + 2, kCodeY, q);
}

void drawQuantisedValue(Lesson8& l, int x, int y, QuantisedSample q) {
    gfx::Machine& m = l.m;
    const std::string text = gfx::formatNumber("###", static_cast<float>(q.volts));
    if (!q.overdriven) {
        m.drawText(y, x, l.c.colLightBlue, kFont, 0, text);
        return;
    }
    // Inverted: background-coloured digits on a red field one pixel wider
    // than their ink on every side.
    const auto digits = text.find_first_not_of(' ');
    const int inkLeft = x + m.kit().textWidth(kFont, 0, text.substr(0, digits));
    const int inkRight = x + m.kit().textWidth(kFont, 0, text) - 2;
    m.line(inkLeft - 1, y - 1, inkRight + 1, y + 7, l.c.colRed, gfx::LineKind::FilledBox);
    m.drawText(y, x, l.c.colBackground, kFont, 0, text);
}

std::string pathParametersText(const PathParameters& p) {
    return "Usignal " + screens::decimalText(p.signalAmplitude / kPixelsPerVolt, 1) +
           " V   fsignal " + screens::decimalText(p.signalFrequency, 2) +
           std::string("°/Pixel   Abtastabstand "_cp) + std::to_string(p.sampleInterval) + " Pixel";
}

// On a band of background, so that the input curve does not run through it.
void drawPathParameters(Lesson8& l, int y) {
    const std::string text = pathParametersText(l.p);
    const int width = l.m.kit().textWidth(kFont, 0, text);
    l.m.line(339, y - 1, 340 + width, y + 8, l.c.colBackground, gfx::LineKind::FilledBox);
    l.m.drawText(y, 340, l.c.colWhite, kFont, 0, text);
}

}  // namespace lesson8

#include "lessons/lesson8/path_signals.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "gfx/figure.h"
#include "lessons/lesson8/path_description.h"
#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_values.h"
#include "screens/screen_geometry.h"

namespace lesson8 {

namespace {

constexpr int kAxisX = 335;
// Synchronising pulse (2 + 2 pixels) and code word (17 pixels).
constexpr int kPulseAndWordWidth = 21;
constexpr int kFrameRight = screens::kLastX;

struct Diagram {
    int top, bottom;           // the vertical axis
    int zero;                  // zero or base line
    int firstTick, lastTick;   // y ticks
    int labelX, labelY, font;  // the first label
    const char* label;
};

constexpr Diagram kA{23, 127, 75, 25, 125, 323, 28, 35, "A"};
constexpr Diagram kB{129, 155, 155, 130, 150, 325, 133, 35, "B"};
constexpr Diagram kC{160, 264, 212, 162, 262, 325, 177, 32, "C"};
constexpr Diagram kD{281, 320, 320, 290, 310, 325, 292, 32, "D"};
constexpr Diagram kEF{337, 442, 390, 340, 440, 325, 357, 32, "E"};
// The lowest row of C's stairs: the upper row of values starts at 262.
constexpr float kStairsBottom = 260;

void drawAxes(Lesson8& l, const Diagram& d, int labelColour) {
    gfx::Machine& m = l.m;
    const int grey = l.c.colDarkGray;
    m.line(kAxisX, d.top, kAxisX, d.bottom, grey);
    m.line(kAxisX, d.zero, 637, d.zero, grey);
    for (int y = d.firstTick; y <= d.lastTick; y += 10) m.line(334, y, 336, y, grey);
    for (int x = 345; x <= 635; x += 10) m.line(x, d.zero - 1, x, d.zero + 1, grey);
    m.drawText(d.labelY, d.labelX, labelColour, d.font, 0, d.label);
}

void drawCaptions(Lesson8& l) {
    const auto caption = [&](int y, int colour, std::string_view text) {
        l.m.drawText(y, 340, colour, 32, 0, text);
    };
    const screens::ColourScheme& c = l.c;
    caption(83, c.colRed, "analoges Eingangssignal ");
    caption(119, c.colLightGreen, "Sampling-Impulse (1)");
    caption(220, c.colMagenta, "Ausgangssignal nach S&H");
    // One row higher than the stairs' room would suggest: the values below
    // take three rows.
    caption(244, c.colLightBlue, "Spannungswerte vor und");
    caption(252, c.colLightBlue, "nach der Quantisierung in V :");
    caption(324, c.colWhite, "PCM-Code mit Synchronsignal am Senderausgang");
    caption(398, c.colMagenta, "analoges Treppensignal am");
    caption(407, c.colMagenta, "Ausgang des D/A-Umsetzers");
    caption(419, c.colGreen, "analoges Ausgangssignal nach");
    caption(428, c.colGreen, "dem Tiefpass (=Mittellinie)");
}

// A, the delayed output F and every 14th point of the input in C.
// The three curves lie in bands of their own (the amplitude is at most
// 60 pixels), so each is plotted in one go.
void drawInputPass(Lesson8& l) {
    const float delay = 20 + static_cast<float>(l.p.sampleInterval) / 2;
    const InputSignal input(l.p);
    std::array<gfx::Point, InputSignal::kMostSteps> a, f, c;
    std::size_t dots = 0;
    float t = 0;
    for (int i = 0; i < input.steps(); ++i, t += kInputStep) {
        const float x = kAxisX + t, v = input[i];
        const auto n = static_cast<std::size_t>(i);
        a[n] = {x, 75 + v};
        f[n] = {x + delay, 390 + v};
        if (i % 14 == 13) c[dots++] = {x, 212 + v};
    }
    const auto steps = static_cast<std::size_t>(input.steps());
    l.m.psetAll(std::span(a).first(steps), l.c.colRed);
    l.m.psetAll(std::span(f).first(steps), l.c.colGreen);
    l.m.psetAll(std::span(c).first(dots), l.c.colRed);
}

void drawSamplingPulses(Lesson8& l) {
    const int delta = l.p.sampleInterval;
    for (int x = delta + kAxisX; x <= delta + 625; x += delta) {
        l.m.line(x, 130, x, 154, l.c.colLightGreen);
        l.m.line(x, 279, x, 289, l.c.colWhite, gfx::LineKind::Plain, gfx::kDottedLine);
    }
}

// The staircases of C and of E (20 pixels later, 178 lower) and the code
// of every sample.
void drawStaircasePass(Lesson8& l) {
    gfx::Machine& m = l.m;
    const int delta = l.p.sampleInterval, magenta = l.c.colMagenta;
    float previous = 212;
    for (int k = 0; k < sampleCount(l.p); ++k) {
        const float w = sampleValue(l.p, k);
        // An overdriven signal's stairs stop above the values below C.
        const float level = std::clamp(212 + w, static_cast<float>(kC.top), kStairsBottom);
        const int x = kAxisX + k * delta;
        m.line(x, level, x + delta, level, magenta);
        m.line(x, previous, x, level, magenta);
        m.line(x + 20, 178 + level, x + 20 + delta, 178 + level, magenta);
        m.line(x + 20, 178 + previous, x + 20, 178 + level, magenta);
        previous = level;
        drawSampleCode(l, k, w);
    }
}

}  // namespace

void drawInputAxes(Lesson8& l) { drawAxes(l, kA, l.c.colRed); }

void drawPathCodeWord(Lesson8& l, int value) {
    const std::string_view figure = pathCodeWordFigure(value);
    if (!figure.empty()) l.m.draw(figure);
}

void drawSampleCode(Lesson8& l, int k, float w) {
    gfx::Machine& m = l.m;
    const int x = sampleCodeX(l.p, k);
    const float volts = sampleVolts(w);
    const QuantisedSample q = quantise(volts);
    m.draw(gfx::fig::colour(l.c.colYellow));
    m.draw(gfx::fig::moveTo(x, 319));
    m.draw("U29R2D29R2");
    m.draw(gfx::fig::colour(l.c.colWhite));
    drawPathCodeWord(l, q.volts);
    // A code word that runs into the frame is cut there; its values would
    // have no room beside their neighbours and are left out with it.
    if (sampleValuesFit(x)) drawSampleValues(l, k, x, volts, q);
}

int sampleCount(const PathParameters& p) {
    int k = 0;
    while (static_cast<float>(k * p.sampleInterval) <= kAxisLength) ++k;
    return k;
}

int sampleCodeX(const PathParameters& p, int k) {
    return k == 0 ? 336 : p.sampleInterval * k + kAxisX;
}

bool sampleValuesFit(int x) { return x + kPulseAndWordWidth < kFrameRight; }

void drawPathSignals(Lesson8& l) {
    gfx::Machine& m = l.m;
    const screens::ColourScheme& c = l.c;
    l.pathFrame.draw(m, 321, 18, 638, 443, c.colBackground, {c}, [&] {
        drawInputAxes(l);
        drawAxes(l, kC, c.colMagenta);
        drawAxes(l, kEF, c.colMagenta);
        m.drawText(372, 325, c.colGreen, 32, 0, "F");
        drawCaptions(l);
    });
    drawInputPass(l);
    drawAxes(l, kB, c.colLightGreen);
    drawSamplingPulses(l);
    drawAxes(l, kD, c.colWhite);
    drawStaircasePass(l);
    drawPathParameters(l, kParametersY);
    // The staircases reach the right edge of the frame: draw it again, and
    // the left edge with it. Texts are cut at the screen edge here, so the
    // left half needs no repair and stays as it was drawn.
    m.line(screens::kLastX, 20, screens::kLastX, 460, c.colWhite);
    m.line(0, 200, 0, 500, c.colWhite);
    m.noteScreen(gfx::ScreenNote::Description, describePath(l.p));
}

}  // namespace lesson8

#include "lessons/lesson1/pcm_example.h"

#include <cmath>
#include <utility>

#include "gfx/figure.h"
#include "lessons/lesson1/lesson1_texts.h"
#include "screens/code_word.h"
#include "screens/globals.h"
#include "screens/pcm_pass.h"
#include "screens/screen_geometry.h"

namespace lesson1 {

namespace {

using gfx::LineKind;

constexpr int kAxisX = 331;
constexpr int kFrameWidth = 22;  // one sample, one code word
constexpr int kSineAxisY = 153;
constexpr int kPamAxisY = 236;
constexpr int kPcmBaseY = 339;
constexpr int kPrintedSamples = 14;  // the 15th lies on the frame line

struct Label {
    int y, x, font;
    int screens::ColourScheme::*colour;
    std::string_view text;
};

using S = screens::ColourScheme;
constexpr Label kLabels[] = {
    {113, 335, 32, &S::colBlue, "analoges NF-Sinussignal - wert- und zeitkontinuierlich"},
    {141, 320, 31, &S::colBlue, "N"},
    {156, 320, 31, &S::colBlue, "F"},
    {189, 335, 32, &S::colLightBlue,
     "herausgetastete Amplitudenwerte = Puls-Amplituden-Modulation"},
    {198, 380, 32, &S::colLightBlue, " - wertkontinuierlich und zeitdiskret -"},
    {251, 336, 32, &S::colLightBlue, "Amplitudenwerte:"},
    {215, 320, 31, &S::colBlue, "P"},
    {230, 320, 31, &S::colBlue, "A"},
    {245, 320, 31, &S::colBlue, "M"},
    {238, 530, 32, &S::colDarkGray, "Tast"},
    {246, 532, 32, &S::colDarkGray, "zeit"},
};
constexpr Label kPcmLabels[] = {
    {282, 337, 32, &S::colWhite, "Digitalsignal = Puls-Code-Modulation im 5-Bit-Zweierkomplement"},
    {291, 380, 32, &S::colWhite, "- wertdiskret und zeitdiskret -"},
    {298, 320, 31, &S::colWhite, "P"},
    {313, 320, 31, &S::colWhite, "C"},
    {328, 320, 31, &S::colWhite, "M"},
    {355, 336, 32, &S::colLightBlue, "quantisierte = gerundete Amplitudenwerte = wertdiskret"},
};

void drawLabels(screens::App& app, std::span<const Label> labels) {
    for (const Label& l : labels) app.m.drawText(l.y, l.x, app.c.*l.colour, l.font, 0, l.text);
}

// Axes and ticks in the current foreground colour, the axes pixel by pixel.
void drawAxes(gfx::Machine& m) {
    const int ink = m.foreground();
    for (auto [top, bottom] : {std::pair{120, 186}, {195, 277}, {294, 341}})
        for (int y = top; y <= bottom; ++y) m.pset(kAxisX, y, ink);
    for (auto [first, last] : {std::pair{123, 183}, {196, 276}, {300, 340}})
        for (int y = first; y <= last; y += 10) m.line(329, y, 333, y, ink);
    for (int y : {kSineAxisY, kPamAxisY, kPcmBaseY + 1})
        for (int x = kAxisX; x <= 638; ++x) m.pset(x, y, ink);
    for (int x = kAxisX; x <= 617; x += kFrameWidth) {
        m.line(x, 152, x, 154, ink);
        m.line(x, 334, x, 336, ink);
    }
}

// The dotted cell boundaries of the five bits of every printed frame.
void drawBitCells(screens::App& app) {
    for (int x0 = kAxisX; x0 <= 617; x0 += kFrameWidth)
        for (int x = x0; x <= x0 + 20; x += 4)
            app.m.line(x, 300, x, 340, app.c.colDarkGray, LineKind::Plain, gfx::kDottedLine);
}

// The code word of a sample. Frames 1 to 14 start at their sampling
// mark; the 15th continues where the 14th ended, on the frame line, and
// is clipped there. The pixels set in between move the last referenced
// point, so the end of the previous word is kept in `pen`.
void drawSampleCode(screens::App& app, int k, float s, std::pair<int, int>& pen) {
    gfx::Machine& m = app.m;
    const int q = gfx::roundHalfEven(s);
    m.draw(gfx::fig::colour(app.c.colWhite));
    if (k <= kPrintedSamples)
        m.draw(gfx::fig::moveTo(kAxisX + kFrameWidth * (k - 1), kPcmBaseY));
    else
        m.setLastPoint(pen.first, pen.second);
    screens::drawCodeWord(m, q);
    pen = {m.lastX(), m.lastY()};
    if (k <= kPrintedSamples) {
        m.drawText(268, kFrameWidth * k + 306, app.c.colLightBlue, 32, 0,
                   gfx::formatNumber("###.#", s));
        m.drawText(345, kFrameWidth * k + 312, app.c.colLightBlue, 32, 0,
                   gfx::numberToString(static_cast<float>(q)));
    }
}

// A vertical run from the PAM axis to the rounded-down offset, both ends
// included.
void drawPamPulse(screens::App& app, int x, float v) {
    const int end = kPamAxisY + static_cast<int>(std::floor(v));
    const int step = end >= kPamAxisY ? 1 : -1;
    for (int y = kPamAxisY;; y += step) {
        app.m.pset(x, y, app.c.colLightBlue);
        if (y == end) break;
    }
}

screens::PcmPass passOf(const PcmSine& sine) {
    return {.axisX = kAxisX,
            .lastT = 319,
            .sampleInterval = kFrameWidth,
            .dotInterval = 3,  // the sine dotted into the PAM panel
            .amplitude = sine.amplitude,
            .frequency = sine.frequency};
}

void drawSignalPass(screens::App& app, const PcmSine& sine) {
    gfx::Machine& m = app.m;
    int k = 0;
    std::pair<int, int> pen{kAxisX, kPcmBaseY};
    screens::runPcmPass(
        passOf(sine),
        [&](float x, float v) { m.pset(x, kSineAxisY + v, app.c.colBlue); },    // signal
        [&](float, float v) { drawSampleCode(app, ++k, -v / 2, pen); },         // sample
        [&](float x, float v) { m.pset(x, kPamAxisY + v, app.c.colBlue); },     // dot
        [&](float x, float v) { drawPamPulse(app, static_cast<int>(x), v); });  // pulse
}

}  // namespace

void drawPcmExample(screens::App& app, const PcmSine& sine) {
    gfx::Machine& m = app.m;
    const auto& c = app.c;
    for (int x = kAxisX; x <= screens::kLastX; x += kFrameWidth) {
        m.line(x, 260, x, 276, c.colBrown, LineKind::Plain, gfx::kDottedLine);
        m.line(x, 294, x, 354, c.colBrown, LineKind::Plain, gfx::kDottedLine);
    }
    m.setColour(c.colDarkGray);
    drawAxes(m);
    drawLabels(app, kLabels);
    m.line(529, 236, 529, 252, c.colBrown, LineKind::Plain, gfx::kDottedLine);
    m.line(551, 236, 551, 252, c.colBrown, LineKind::Plain, gfx::kDottedLine);
    drawLabels(app, kPcmLabels);
    drawBitCells(app);
    drawSignalPass(app, sine);

    screens::drawTextBlock(m, kDigitalSummary, c.colWhite);
    for (const MicroSign& mu : kMicroSigns) m.drawText(mu.y, mu.x, c.colWhite, 32, 0, "µ"_cp);
}

}  // namespace lesson1

#include "lessons/lesson7/quantisation_diagram.h"

#include <algorithm>
#include <cmath>

#include "screens/globals.h"
#include "screens/screen_geometry.h"

namespace lesson7 {

namespace {

constexpr int kLeft = 470;
constexpr int kRight = 637;
constexpr int kSignalZero = 185;
constexpr int kNoiseZero = 265;
constexpr float kAmplitude = 50;
constexpr float kDegreesPerPixel = 2.26f;
constexpr float kCurveEnd = 167;  // the curves run over this many pixels
constexpr float kCurveStep = 0.2f;
constexpr float kLastStairStart = 160;
constexpr float kDecayPixels = 2.4f;  // time constant of a noise spike

void drawAxes(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colDarkGray;
    m.line(kLeft, 132, kLeft, 238, colour);
    m.line(kLeft, kSignalZero, kRight, kSignalZero, colour);
    for (int y = 135; y <= 235; y += 10) m.line(kLeft - 1, y, kLeft + 1, y, colour);
    for (int x = kLeft; x <= 630; x += 10) m.line(x, kSignalZero - 1, x, kSignalZero + 1, colour);
    m.line(kLeft, 242, kLeft, 288, colour);
    m.line(kLeft, kNoiseZero, kRight, kNoiseZero, colour);
    for (int y = 245; y <= 285; y += 10) m.line(kLeft - 1, y, kLeft + 1, y, colour);
}

// Where a scheme asks for a second cue, the output after the D/A converter
// is dashed: three columns drawn, two left out, so that it is told from the
// original signal without its colour.
bool inDash(gfx::Coord x) { return x % 5 < 3; }

void drawCurves(screens::App& app, float stepWidth) {
    // The output after the D/A converter and the low pass is the signal
    // delayed by half a stair.
    const float delay = stepWidth / 2;
    for (float t = 0; t <= kCurveEnd; t += kCurveStep) {
        const float row = quantisationSignalRow(t);
        app.m.pset(kLeft + t, row, app.c.colRed);
        const gfx::Coord x = kLeft + t + delay;
        if (!app.c.shapeCues || inDash(x)) app.m.pset(x, row, app.c.colGreen);
    }
}

void drawStairs(screens::App& app, float stepWidth) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colMagenta;
    for (const Stair& s : staircase(stepWidth)) {
        const float end = s.x + stepWidth;
        m.line(s.x, s.level, end, s.level, colour);
        m.line(end, s.level, end, s.next, colour);
        m.line(end, kNoiseZero, end, kNoiseZero + s.next - s.level, colour);
        for (float j = 1; j <= stepWidth; ++j)
            m.pset(end + j, kNoiseZero - std::exp(-j / kDecayPixels) * (s.level - s.next), colour);
    }
}

void drawLabels(screens::App& app, float stepWidth) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    m.drawText(138, 553, c.colMagenta, 32, 0, "treppenförmiges"_cp);
    m.drawText(147, 553, c.colMagenta, 32, 0, "NF-Signal nach");
    m.drawText(156, 553, c.colMagenta, 32, 0, "dem D/A-Wandler");
    m.drawText(192, 474, c.colRed, 32, 0, "ursprüngliches"_cp);
    m.drawText(201, 474, c.colRed, 32, 0, "   NF-Signal  ");
    m.line(536, 205, 555, 197, c.colWhite);
    m.drawText(215, 474, c.colGreen, 32, 0, "NF-Signal nach");
    m.drawText(224, 474, c.colGreen, 32, 0, "D/A-Wand.+Tiefpass");
    // The pointer ends on the green curve, which moves with the stair width;
    // it is dotted where the curve is dashed.
    m.line(552, 223, 567 + stepWidth / 2, 218, c.colWhite, gfx::LineKind::Plain,
           c.shapeCues ? gfx::kDottedLine : uint16_t{0xFFFF});
    m.drawText(245, 509, c.colMagenta, 32, 0, "Quantisier.rauschen");
    m.drawText(254, 527, c.colMagenta, 32, 0, "= Oberwellen");
}

}  // namespace

float quantisationSignalRow(float t) {
    return kSignalZero - kAmplitude * std::sin(screens::radians(t * kDegreesPerPixel));
}

std::vector<Stair> staircase(float stepWidth) {
    std::vector<Stair> stairs;
    for (float t = 0; t <= kLastStairStart; t += stepWidth)
        stairs.push_back(
            {kLeft + t, quantisationSignalRow(t), quantisationSignalRow(t + stepWidth)});
    return stairs;
}

void drawQuantisationDiagram(screens::App& app, const Settings& settings) {
    app.m.line(467, 130, 638, 295, app.c.colBackground, gfx::LineKind::FilledBox);
    drawAxes(app);
    drawCurves(app, settings.stepWidth);
    drawStairs(app, settings.stepWidth);
    drawLabels(app, settings.stepWidth);
    // The stairs and the green curve run over the right edge of the frame.
    app.m.line(screens::kLastX, 50, screens::kLastX, 270, app.c.colWhite);
}

void widenStepWidth(Settings& settings) {
    settings.stepWidth = std::min(settings.stepWidth + 1, kMaxStepWidth);
}

void narrowStepWidth(Settings& settings) {
    settings.stepWidth = std::max(settings.stepWidth - 1, kMinStepWidth);
}

}  // namespace lesson7

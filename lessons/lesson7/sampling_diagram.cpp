/*
 * Draws a sine whose frequency rises from left to right, with its samples as vertical pulses in a
 * second diagram below, and writes the matching sampling rate underneath. One pass over the time
 * axis computes both diagrams, so a pulse takes its height from the very value just plotted above
 * it. The spacing in Settings links the parts: it places the pulses, gives their count and sets
 * the rate shown.
 */
#include "lessons/lesson7/sampling_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "screens/globals.h"

namespace lesson7 {

namespace {

constexpr int kLeft = 13;      // the time axis starts here
constexpr int kRight = 313;    // ... and ends here
constexpr int kNfZero = 175;   // zero line of the analog signal
constexpr int kPamZero = 245;  // zero line of the sampled signal
constexpr float kAmplitude = 30;
constexpr float kStartFrequency = 0.5f;  // degrees per pixel at the left end
constexpr float kFrequencyRise = 0.0076f;
constexpr float kStep = 0.25f;
constexpr float kDotSpacing = 1.5f;  // the analog signal behind the pulses is dotted

void drawAxes(screens::App& app, int top, int bottom, int zero, int firstTickY) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colDarkGray;
    m.line(kLeft, top, kLeft, bottom, colour);
    m.line(kLeft, zero, kRight, zero, colour);
    // The first tick lies 30 rows above the zero line, so steps of 10 meet that line too.
    for (int y = firstTickY; y <= bottom; y += 10) m.line(kLeft - 1, y, kLeft + 1, y, colour);
    for (int x = kLeft + 10; x <= kRight; x += 10) m.line(x, zero - 1, x, zero + 1, colour);
}

}  // namespace

void showSamplingRate(screens::App& app, const Settings& settings) {
    // 12 pixels give 96000 / 12 = 8000 Hz, shown as 8.0kHz, and 125 µs between pulses. The spacing
    // must not be zero.
    const float fs = kTimeAxisPixelsPerSecond / settings.sampleSpacing;
    const float tp = 1 / fs;
    const std::string frequencyText = gfx::formatNumber("##.#kHz", fs / 1000);
    const std::string spacingText = gfx::formatNumber("###µs"_cp, 1000000 * tp);
    app.m.line(1, 280, 315, 290, app.c.colBackground, gfx::LineKind::FilledBox);
    app.m.drawText(280, 20, app.c.colYellow, 32, 0,
                   std::string("Samplingfrequenz = ") + frequencyText);
    app.m.drawText(280, 190, app.c.colYellow, 32, 0,
                   std::string("Tastpulsabstand = ") + spacingText);
}

int samplingPulseCount(const Settings& settings) {
    // The added one is the pulse at the axis start: 300 / 7 is cut to 42, which makes 43 pulses.
    return static_cast<int>((kRight - kLeft) / settings.sampleSpacing) + 1;
}

// Rows grow downwards, so a negative v lies above the line: floor takes -12.3 to -13 and row 232,
// where a plain cast would stop at 233.
int pulseLevel(float v) { return kPamZero + static_cast<int>(std::floor(v)); }

void drawSamplingPulse(screens::App& app, int x, float v) {
    app.m.line(x, kPamZero, x, pulseLevel(v), app.c.colLightBlue);
}

void drawSamplingDiagram(screens::App& app, const Settings& settings) {
    gfx::Machine& m = app.m;
    m.line(1, 140, 315, 279, app.c.colBackground, gfx::LineKind::FilledBox);
    drawAxes(app, 140, 208, kNfZero, 145);
    drawAxes(app, 213, 278, kPamZero, 215);
    m.drawText(163, 3, app.c.colBlue, 31, 0, "N");
    m.drawText(177, 3, app.c.colBlue, 31, 0, "F");
    m.drawText(228, 3, app.c.colLightBlue, 31, 0, "P");
    m.drawText(240, 3, app.c.colLightBlue, 31, 0, "A");
    m.drawText(252, 3, app.c.colLightBlue, 31, 0, "M");

    float f = kStartFrequency;
    float nextSampleX = kLeft;
    int pulses = 0;
    int nextDot = 1;
    constexpr int kSteps = static_cast<int>((kRight - kLeft) / kStep);
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) * kStep;
        const float x = kLeft + t;
        // The minus sign turns positive half-waves upwards. Because f grows along with t, the
        // phase t * f grows quadratically.
        const float v = -kAmplitude * std::sin(screens::radians(t * f));
        m.pset(x, kNfZero + v, app.c.colRed);
        // Exact comparison works here: 1.5 is six steps of 0.25, and neither value is rounded in
        // binary.
        if (t == kDotSpacing * static_cast<float>(nextDot)) {
            m.pset(x, kPamZero + v, app.c.colRed);
            ++nextDot;
        }
        // The spacing must be a multiple of 0.25. If a target fell between two steps, nextSampleX
        // would never advance and no further pulse would appear.
        if (x == nextSampleX) {
            ++pulses;
            nextSampleX = kLeft + settings.sampleSpacing * static_cast<float>(pulses);
            if (settings.sampleDelay > 0) m.delay(settings.sampleDelay);
            drawSamplingPulse(app, gfx::Coord(x), v);
        }
        f += kFrequencyRise;
    }
}

void narrowSampleSpacing(screens::App& app, Settings& settings) {
    // Whole-pixel steps keep the spacing on the grid that the comparison in drawSamplingDiagram
    // needs.
    settings.sampleSpacing = std::max(settings.sampleSpacing - 1, kMinSampleSpacing);
    showSamplingRate(app, settings);
}

void widenSampleSpacing(screens::App& app, Settings& settings) {
    settings.sampleSpacing = std::min(settings.sampleSpacing + 1, kMaxSampleSpacing);
    showSamplingRate(app, settings);
}

}  // namespace lesson7

#include "lessons/lesson9/pcm_diagram_parts.h"

#include <algorithm>
#include <cmath>

#include "gfx/figure.h"
#include "screens/code_word.h"
#include "screens/pcm_pass.h"

namespace lesson9 {

namespace {

constexpr float kAxisX = 20.0f;
constexpr float kSamplingInterval = 22.0f;
constexpr float kLastT = 619.0f;
constexpr float kDotInterval = 3.0f;
constexpr int kLastFrame = 29;  // at x = 636; its value has no room below it
constexpr float kAnalogZero = 63.0f;
constexpr float kPamZero = 196.0f;

// The code word of the sample and the sample voltage under it. A pixel of
// height is 0.5 V, and y grows downwards, so the voltage is -v / 2.
void drawPcmFrame(gfx::Machine& m, const screens::ColourScheme& c, PcmLesson& s, float v) {
    s.codeValue = gfx::roundHalfEven(-v / 2.0f);
    ++s.frameIndex;
    m.draw(gfx::fig::colour(c.colWhite));
    m.draw(gfx::fig::moveTo(22 * s.frameIndex - 2, 294));
    screens::drawCodeWord(m, s.codeValue);
    if (s.frameIndex != kLastFrame)
        m.drawText(300, 22 * s.frameIndex + 1, c.colLightBlue, 32, 1,
                   gfx::numberToString(static_cast<float>(s.codeValue)));
}

// A vertical pulse from the zero line to the sample, both ends included.
void drawPamPulse(gfx::Machine& m, const screens::ColourScheme& c, float x, float v) {
    const int zero = static_cast<int>(kPamZero);
    const int level = zero + static_cast<int>(std::floor(v));
    for (int y = std::min(zero, level); y <= std::max(zero, level); ++y) m.pset(x, y, c.colMagenta);
}

}  // namespace

void drawPcmSignal(gfx::Machine& m, const screens::ColourScheme& c, PcmLesson& s) {
    s.frameIndex = 0;
    screens::runPcmPass({.axisX = kAxisX,
                         .lastT = kLastT,
                         .sampleInterval = kSamplingInterval,
                         .dotInterval = kDotInterval,
                         .amplitude = s.amplitude,
                         .frequency = s.frequency},
                        {.signal = [&](float x, float v) { m.pset(x, kAnalogZero + v, c.colRed); },
                         .sample = [&](float, float v) { drawPcmFrame(m, c, s, v); },
                         .dot = [&](float x, float v) { m.pset(x, kPamZero + v, c.colRed); },
                         .pulse = [&](float x, float v) { drawPamPulse(m, c, x, v); }});
}

}  // namespace lesson9

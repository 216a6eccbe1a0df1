#include "lessons/lesson9/pcm_diagram_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "gfx/figure.h"
#include "lessons/lesson9/quantisation.h"
#include "screens/code_word.h"
#include "screens/pcm_pass.h"
#include "screens/pulse_figure.h"

namespace lesson9 {

namespace {

constexpr int kLastFrame = 29;  // at x = 636; its value has no room below it
constexpr float kAnalogZero = 63.0f;
constexpr float kPamZero = 196.0f;
constexpr std::size_t kMostSignalPoints = 1239;  // t = 0, 0.5 .. 619

// A code word over two frames, from x on the base line.
void drawWideCodeWord(gfx::Machine& m, const screens::ColourScheme& c, int x, int value, int bits) {
    const int width = pcmBitWidth(bits);
    const screens::PulseShape shape{width, 40, 44 - bits * width};
    m.draw(gfx::fig::colour(c.colWhite));
    m.draw(gfx::fig::moveTo(x, 294));
    m.draw(screens::pulseFigure(static_cast<unsigned>(value) & ((1u << bits) - 1u), bits, shape));
}

// The code word of the sample and its value in steps under it (in volts
// with the 1 V steps of 5 bits). A pixel of height is 0.5 V, and y grows
// downwards, so the voltage is -v / 2.
void drawPcmFrame(gfx::Machine& m, const screens::ColourScheme& c, PcmLesson& s, float v) {
    s.codeValue = quantisedCode(-v / 2.0f, s.bits);
    ++s.frameIndex;
    if (s.frameIndex == 1) s.firstCodeValue = s.codeValue;
    const bool printed = everyValuePrinted(s.bits) || s.frameIndex % 2 == 1;
    if (framesPerWord(s.bits) == 1) {
        m.draw(gfx::fig::colour(c.colWhite));
        m.draw(gfx::fig::moveTo(22 * s.frameIndex - 2, 294));
        screens::drawCodeWord(m, s.codeValue, s.bits);
    } else if (printed && s.frameIndex != kLastFrame) {
        drawWideCodeWord(m, c, 22 * s.frameIndex - 2, s.codeValue, s.bits);
    }
    if (s.frameIndex != kLastFrame && printed)
        m.drawText(300, 22 * s.frameIndex + 1, c.colLightBlue, 32, 1,
                   gfx::numberToString(static_cast<float>(s.codeValue)));
}

// A vertical pulse from the zero line to the sample, both ends included.
void drawPamPulse(gfx::Machine& m, const screens::ColourScheme& c, float x, float v) {
    const int zero = static_cast<int>(kPamZero);
    const int level = zero + static_cast<int>(std::floor(v));
    m.line(x, std::min(zero, level), x, std::max(zero, level), c.colMagenta);
}

}  // namespace

void drawQuantisedStaircase(gfx::Machine& m, const screens::ColourScheme& c, const PcmLesson& s) {
    constexpr int kRightEnd = 638;  // the frame's edge stays white
    const float step = quantisationStep(s.bits);
    int x = 20;
    int previous = static_cast<int>(kPamZero);
    for (const float volts : sampleVoltages(s)) {
        // Two pixels a volt, upwards.
        const int level =
            static_cast<int>(kPamZero) -
            gfx::roundHalfEven(2.0f * step * static_cast<float>(quantisedCode(volts, s.bits)));
        m.line(x, previous, x, level, c.colLightBlue);
        m.line(x, level, std::min(x + 22, kRightEnd), level, c.colLightBlue);
        previous = level;
        x += 22;
    }
}

void drawPcmSignal(gfx::Machine& m, const screens::ColourScheme& c, PcmLesson& s) {
    s.frameIndex = 0;
    // The analog signal has the top diagram to itself: its points go out
    // in one call after the pass, which leaves the last point as it was.
    std::array<gfx::Point, kMostSignalPoints> signal;
    std::size_t points = 0;
    screens::runPcmPass(
        pcmPassOf(s),
        [&](float x, float v) {  // signal
            if (points < signal.size()) signal[points++] = {x, kAnalogZero + v};
        },
        [&](float, float v) { drawPcmFrame(m, c, s, v); },             // sample
        [&](float x, float v) { m.pset(x, kPamZero + v, c.colRed); },  // dot
        [&](float x, float v) { drawPamPulse(m, c, x, v); });          // pulse
    const int lastX = m.lastX(), lastY = m.lastY();
    m.psetAll(std::span(signal).first(points), c.colRed);
    m.setLastPoint(lastX, lastY);
}

}  // namespace lesson9

#include "lessons/lesson9/pcm_diagram_parts.h"

#include "lessons/lesson9/quantisation.h"
#include "screens/code_word.h"
#include "screens/screen_geometry.h"

namespace lesson9 {

namespace {

struct AxisGeometry {
    int axisTop, axisBottom;  // vertical axis at x = 20
    int zeroLine;             // y of the time axis
    int firstTick, lastTick;  // y ticks every 10 pixels
    bool timeTicks;           // x ticks at every sampling instant
    bool wordTicks = false;   // only where a code word starts
};

// Analog signal, sampling pulses, PAM signal, PCM signal.
constexpr AxisGeometry kDiagrams[] = {
    {30, 96, 63, 33, 93, true},
    {102, 145, 144, 104, 144, true},
    {155, 237, 196, 156, 236, false},
    {249, 295, 295, 255, 295, true, true},
};

constexpr int kAxisX = 20;
constexpr int kTimeAxisEnd = 650;  // runs past the right edge and is clipped there
constexpr int kFrameWidth = 22;

}  // namespace

void drawPcmFrameBorders(gfx::Machine& m, const screens::ColourScheme& c, int bits) {
    for (int x = kAxisX; x <= screens::kLastX; x += kFrameWidth * framesPerWord(bits))
        m.line(x, 249, x, 309, c.colBrown, gfx::LineKind::Plain, gfx::kDottedLine);
}

void drawPcmAxes(gfx::Machine& m, int bits) {
    const int ink = m.foreground();
    for (const AxisGeometry& d : kDiagrams)
        for (int y = d.axisTop; y <= d.axisBottom; ++y) m.pset(kAxisX, y, ink);
    for (const AxisGeometry& d : kDiagrams)
        for (int y = d.firstTick; y <= d.lastTick; y += 10)
            m.line(kAxisX - 2, y, kAxisX + 2, y, ink);
    for (const AxisGeometry& d : kDiagrams)
        for (int x = kAxisX; x <= kTimeAxisEnd; ++x) m.pset(x, d.zeroLine, ink);
    for (int frame = 0; kAxisX + frame * kFrameWidth <= kTimeAxisEnd; ++frame)
        for (const AxisGeometry& d : kDiagrams) {
            // A tick inside a word of two frames would stand on its pulses.
            const bool inWord = d.wordTicks && frame % framesPerWord(bits) != 0;
            const int x = kAxisX + frame * kFrameWidth;
            if (d.timeTicks && !inWord) m.line(x, d.zeroLine - 1, x, d.zeroLine + 1, ink);
        }
}

int pcmBitWidth(int bits) {
    return framesPerWord(bits) == 1 ? screens::codeWordBitWidth(bits)
                                    : (2 * kFrameWidth - 2) / bits;
}

void drawPcmPulseGrid(gfx::Machine& m, const screens::ColourScheme& c, int bits) {
    for (int x = kAxisX + kFrameWidth; x <= screens::kLastX; x += kFrameWidth)
        m.line(x, 112, x, 142, c.colLightGreen, gfx::LineKind::Plain, gfx::kDottedLine);
    const int wordWidth = kFrameWidth * framesPerWord(bits);
    const int bitWidth = pcmBitWidth(bits);
    for (int wordStart = kAxisX; wordStart + wordWidth <= 640; wordStart += wordWidth)
        for (int x = wordStart; x <= wordStart + bits * bitWidth; x += bitWidth)
            m.line(x, 255, x, 295, c.colDarkGray, gfx::LineKind::Plain, gfx::kDottedLine);
}

}  // namespace lesson9

#include "lessons/lesson8/disturbed_path.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "gfx/figure.h"
#include "lessons/lesson8/path_description.h"
#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_signals.h"
#include "lessons/lesson8/path_values.h"
#include "screens/decimal_text.h"
#include "screens/screen_geometry.h"

namespace lesson8 {

namespace {

constexpr int kAxisX = kLineStartX;
constexpr int kLastX = kLineStartX + kLineColumns - 1;  // 637
constexpr int kSentBase = 165;
constexpr int kReceivedBase = 229;
constexpr int kRegeneratedBase = 291;
constexpr int kSentValuesY = 303;
constexpr int kReceivedValuesY = 312;
constexpr int kCountY = 322;
constexpr int kOutputZero = 390;
// The output curves stay between the count above and the remark below.
constexpr float kOutputTop = kCountY + 19, kOutputBottom = 442;
// Must equal the width of the pulse figure in drawWords and the offset transmit uses, or the red
// frames miss their bits.
constexpr int kSyncWidth = 4;
// The cells of the five bits in a word, from the start of the word.
constexpr int kCellStart[kWordBits + 1] = {0, 4, 7, 10, 13, 17};

void caption(Lesson8& l, int y, int colour, std::string_view text) {
    l.m.drawText(y, 340, colour, 32, 0, text);
}

// A caption over the curves: on a band of background one pixel wider than
// the text, so that no curve runs through its letters.
void bandedCaption(Lesson8& l, int y, int colour, std::string_view text) {
    const int width = l.m.kit().textWidth(32, 0, text);
    l.m.line(339, y - 1, 340 + width, y + 8, l.c.colBackground, gfx::LineKind::FilledBox);
    caption(l, y, colour, text);
}

// Ticks start at 345, ten pixels from the axis. An empty label leaves the letter out, as for the
// output row, whose E and F are drawn apart.
void drawLineAxes(Lesson8& l, int top, int base, std::string_view label, int labelColour) {
    gfx::Machine& m = l.m;
    const int grey = l.c.colDarkGray;
    m.line(kAxisX, top, kAxisX, base, grey);
    m.line(kAxisX, base, kLastX, base, grey);
    for (int x = 345; x <= 635; x += 10) m.line(x, base - 1, x, base + 1, grey);
    if (!label.empty()) m.drawText(base - 25, 325, labelColour, 32, 0, label);
}

void drawInput(Lesson8& l, const InputSignal& input) {
    std::array<gfx::Point, InputSignal::kMostSteps> points;
    float t = 0;
    // The array has room for the largest number of steps; only the first input.steps() points are
    // filled and drawn.
    for (int i = 0; i < input.steps(); ++i, t += kInputStep)
        points[static_cast<std::size_t>(i)] = {kAxisX + t, 75 + input[i]};
    l.m.psetAll(std::span(points).first(static_cast<std::size_t>(input.steps())), l.c.colRed);
}

// Synchronising pulse and code word of every sample, as the figures of D.
void drawWords(Lesson8& l, const DisturbedLine& line, int base, bool received) {
    gfx::Machine& m = l.m;
    for (const LineSample& s : line.samples) {
        m.draw(gfx::fig::colour(l.c.colYellow));
        m.draw(gfx::fig::moveTo(s.x, base));
        // Two columns of pulse and two of base line leave the pen at the start of the word, so the
        // word figure below needs no move of its own.
        m.draw("U29R2D29R2");
        m.draw(gfx::fig::colour(l.c.colWhite));
        m.draw(received ? regeneratedWordFigure(s.received) : pathCodeWordFigure(s.sent));
    }
}

// The line as it arrives: the sent levels with the noise, column by
// column, and the threshold at half the pulse height.
void drawReceivedLine(Lesson8& l, const DisturbedLine& line) {
    gfx::Machine& m = l.m;
    const float threshold = kReceivedBase - kDecisionThreshold;
    m.line(kAxisX, threshold, kLastX, threshold, l.c.colRed, gfx::LineKind::Plain,
           gfx::kDottedLine);
    float previous = 0;
    for (int c = 0; c < kLineColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // Rows count downwards, so level and noise are subtracted: a 1 with -5 pixels of noise
        // lies at 229 - 29 + 5 = 205, above the threshold row 214.5.
        const float y = kReceivedBase - kPulseHeight * line.sentLevel[i] - line.noise[i];
        if (c > 0) m.line(kAxisX + c - 1, previous, kAxisX + c, y, l.c.colLightBlue);
        previous = y;
    }
}

// A red frame around every bit the regenerator decided wrongly.
void markWrongBits(Lesson8& l, const DisturbedLine& line) {
    for (const LineSample& s : line.samples) {
        // transmit counts the same words, so there are as many frames as bit errors.
        if (!s.onScreen) continue;
        const unsigned wrong = s.sentBits ^ s.receivedBits;
        const int word = s.x + kSyncWidth;
        for (int b = 0; b < kWordBits; ++b) {
            if (!(wrong & (1u << (kWordBits - 1 - b)))) continue;
            // A frame runs from one column before its bit's cell to one before the next cell: for
            // the second bit, word + 3 to word + 6. Neighbouring frames share an edge.
            l.m.line(word + kCellStart[b] - 1, kRegeneratedBase - 32, word + kCellStart[b + 1] - 1,
                     kRegeneratedBase + 2, l.c.colRed, gfx::LineKind::Box);
        }
    }
}

void drawValues(Lesson8& l, const DisturbedLine& line) {
    gfx::Machine& m = l.m;
    for (const LineSample& s : line.samples) {
        if (!s.onScreen) continue;
        const int x = s.x + 2;
        drawQuantisedValue(l, x, kSentValuesY, {.volts = s.sent, .overdriven = s.overdriven});
        m.drawText(kReceivedValuesY, x, s.received == s.sent ? l.c.colLightBlue : l.c.colRed, 32, 0,
                   gfx::formatNumber("###", static_cast<float>(s.received)));
    }
}

// The count, and what kind of noise gives it: the line's noise is spread
// evenly within its amplitude and never beyond, unlike real noise.
void drawCount(Lesson8& l, const LineDisturbance& d, const DisturbedLine& line) {
    std::string text =
        "Bitfehler: " + std::to_string(line.bitErrors) + " von " + std::to_string(line.bitsSent);
    text += "; Störung gleichverteilt bis ±"_cp;
    text += screens::decimalText(d.volts, 1);
    text += " V";
    l.m.line(339, kCountY - 1, 637, kCountY + 17, l.c.colBackground, gfx::LineKind::FilledBox);
    caption(l, kCountY, line.bitErrors > 0 ? l.c.colRed : l.c.colWhite, text);
    caption(l, kCountY + 9, l.c.colWhite,
            "Gaußrauschen ist unbegrenzt: seltene Fehler bei jeder Stärke"_cp);
}

// The output: the staircase of the received values (E) and the curve
// through the middle of its steps (F), and the input sent over an analog
// line that adds the same noise, with the same delay.
void drawOutputs(Lesson8& l, const DisturbedLine& line, const InputSignal& input) {
    gfx::Machine& m = l.m;
    const int delta = l.p.sampleInterval;
    const float delay = 20 + static_cast<float>(delta) / 2;
    float previousLevel = kOutputZero, previousX = 0, previousY = 0;
    bool first = true;
    for (const LineSample& s : line.samples) {
        // The staircase starts on the axis; only the pulse of the first
        // sample stands one pixel to its right.
        const int x = s.x == kAxisX + 1 ? kAxisX : s.x;
        const float level =
            std::clamp(kOutputZero - kPixelsPerVolt * static_cast<float>(s.received), kOutputTop,
                       kOutputBottom);
        m.line(x + 20, level, x + 20 + delta, level, l.c.colMagenta);
        m.line(x + 20, previousLevel, x + 20, level, l.c.colMagenta);
        previousLevel = level;
        const float midX = static_cast<float>(x) + delay;
        if (!first) m.line(previousX, previousY, std::min(midX, 637.0f), level, l.c.colGreen);
        previousX = midX;
        previousY = level;
        first = false;
    }
    float t = 0;
    float previous = 0;
    for (int i = 0, c = 0; i < input.steps() && c < kLineColumns; ++i, t += kInputStep) {
        if (i % 5 != 0) continue;
        const float y = std::clamp(kOutputZero + input[i] - line.noise[static_cast<std::size_t>(c)],
                                   kOutputTop, kOutputBottom);
        const float x = kAxisX + static_cast<float>(c) + delay;
        if (c > 0 && x <= 637) m.line(x - 1, previous, x, y, l.c.colRed);
        previous = y;
        ++c;
    }
}

// The captions that no curve reaches, kept with the frame.
void drawCaptions(Lesson8& l) {
    const screens::ColourScheme& c = l.c;
    caption(l, kSentBase + 2, c.colWhite, "gesendet: PCM-Code mit Synchronsignal");
    caption(l, kReceivedBase + 22, c.colLightBlue,
            "empfangen mit Störung;  gepunktet: Schwelle = halbe Impulshöhe"_cp);
    caption(l, kRegeneratedBase + 3, c.colWhite,
            "regeneriert, umrahmt: Bitfehler;  Werte gesendet / empfangen in V"_cp);
}

// The captions in the input's and the outputs' diagrams, over their curves.
void drawCurveCaptions(Lesson8& l) {
    const screens::ColourScheme& c = l.c;
    bandedCaption(l, 83, c.colRed, "analoges Eingangssignal");
    bandedCaption(l, 398, c.colMagenta, "Treppe aus den empfangenen Werten");
    bandedCaption(l, 407, c.colGreen, "Ausgang daraus: digital übertragen"_cp);
    bandedCaption(l, 419, c.colRed, "analog übertragen: das Eingangssignal"_cp);
    bandedCaption(l, 428, c.colRed, "mit derselben Störung"_cp);
}

}  // namespace

void drawDisturbedPath(Lesson8& l, const LineDisturbance& d, const DisturbedLine& line) {
    gfx::Machine& m = l.m;
    const screens::ColourScheme& c = l.c;
    l.pathFrame.draw(m, 321, 18, 638, 443, c.colBackground, {c, kDisturbedLineFrame}, [&] {
        drawInputAxes(l);
        drawLineAxes(l, kSentBase - 33, kSentBase, "D", c.colWhite);
        drawLineAxes(l, kReceivedBase - 49, kReceivedBase, "", c.colLightBlue);
        drawLineAxes(l, kRegeneratedBase - 33, kRegeneratedBase, "", c.colWhite);
        drawLineAxes(l, 337, kOutputZero, "", c.colMagenta);
        m.line(kAxisX, kOutputZero, kAxisX, 442, c.colDarkGray);
        m.drawText(357, 325, c.colMagenta, 32, 0, "E");
        m.drawText(372, 325, c.colGreen, 32, 0, "F");
        drawCaptions(l);
    });
    const InputSignal input(l.p);
    drawInput(l, input);
    drawWords(l, line, kSentBase, false);
    drawReceivedLine(l, line);
    drawWords(l, line, kRegeneratedBase, true);
    markWrongBits(l, line);
    // The outputs before the texts below the line, which their peaks reach.
    drawOutputs(l, line, input);
    drawValues(l, line);
    drawCurveCaptions(l);
    drawCount(l, d, line);
    drawPathParameters(l, kParametersY);
    m.line(screens::kLastX, 20, screens::kLastX, 460, c.colWhite);
    m.line(0, 200, 0, 500, c.colWhite);
    m.noteScreen(gfx::ScreenNote::Description, describeDisturbedLine(d, line));
}

void drawDisturbedPath(Lesson8& l, const LineDisturbance& d) {
    // The amplitude is set in volts but the noise needs pixels: 3 V is about 10 pixels.
    drawDisturbedPath(l, d, transmit(l.p, lineNoise(l.m, d.volts * kPixelsPerVolt)));
}

}  // namespace lesson8

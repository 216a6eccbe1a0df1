/*
 * Simulates five-bit code words crossing a noisy line. transmit samples and quantises the input,
 * writes pulses and words as one level per pixel column, then reads each word back by comparing
 * level plus noise with the threshold at five fixed columns. The random numbers come in through
 * its noise argument, so lineNoise has to run first. The key functions only change the on state
 * and the amplitude that a later simulation uses.
 */
#include "lessons/lesson8/disturbed_line.h"

#include <algorithm>
#include <cctype>

#include "screens/screen_geometry.h"

namespace lesson8 {

namespace {

// Synchronising pulse: 2 pixels high, 2 of base line; the word follows.
constexpr std::string_view kSyncPulse = "U29R2D29R2";
constexpr int kSyncWidth = 4;
constexpr int kWordWidth = 17;
constexpr int kFrameRight = screens::kLastX;

// The first pulse stands one column right of the axis at 335; with an interval of 20 the next ones
// are at 355 and 375.
int sampleX(const PathParameters& p, int k) { return k == 0 ? 336 : p.sampleInterval * k + 335; }

}  // namespace

void switchDisturbance(LineDisturbance& d) { d.on = !d.on; }

void raiseNoise(LineDisturbance& d) {
    d.volts = std::min(d.volts + kNoiseStep, kMaxNoise);
    d.on = true;
}

void lowerNoise(LineDisturbance& d) {
    d.volts = std::max(d.volts - kNoiseStep, 0.0f);
    d.on = true;
}

bool takeNoiseKey(LineDisturbance& d, std::string_view key) {
    if (key == "+") {
        raiseNoise(d);
        return true;
    }
    if (key == "-") {
        lowerNoise(d);
        return true;
    }
    return false;
}

unsigned wordBits(int value) { return static_cast<unsigned>(value) & 31u; }

// Bit 4 is the sign: 11101 is 29 and gives 29 - 32 = -3, the value that wordBits turns into 29.
int wordValue(unsigned bits) {
    bits &= 31u;
    return bits & 16u ? static_cast<int>(bits) - 32 : static_cast<int>(bits);
}

// Only R moves and writes; U and D just set the level, and their lengths are read and dropped.
// U29R2D29R2 from column 1 gives 1, 1, 0, 0 in columns 1 to 4.
void addFigureLevels(std::string_view figure, int start, std::vector<std::uint8_t>& level) {
    int column = start;
    std::uint8_t current = 0;
    for (std::size_t i = 0; i < figure.size();) {
        const char step = figure[i++];
        int length = 0;
        while (i < figure.size() && std::isdigit(static_cast<unsigned char>(figure[i])))
            length = length * 10 + (figure[i++] - '0');
        if (step == 'U') current = 1;
        if (step == 'D') current = 0;
        if (step != 'R') continue;
        for (int c = column; c < column + length; ++c)
            if (c >= 0 && c < static_cast<int>(level.size()))
                level[static_cast<std::size_t>(c)] = current;
        column += length;
    }
}

std::vector<float> lineNoise(gfx::Machine& m, float amplitudePixels) {
    std::vector<float> noise(kLineColumns);
    for (float& n : noise) n = amplitudePixels * (2.0f * m.random() - 1.0f);
    return noise;
}

DisturbedLine transmit(const PathParameters& p, std::vector<float> noise) {
    DisturbedLine line;
    line.noise = std::move(noise);
    line.noise.resize(kLineColumns, 0.0f);
    line.sentLevel.assign(kLineColumns, 0);
    for (int k = 0; static_cast<float>(k * p.sampleInterval) <= kAxisLength; ++k) {
        LineSample s;
        s.x = sampleX(p, k);
        const QuantisedSample q = quantise(sampleVolts(sampleValue(p, k)));
        s.sent = q.volts;
        s.overdriven = q.overdriven;
        s.sentBits = wordBits(s.sent);
        s.onScreen = s.x + kSyncWidth + kWordWidth < kFrameRight;
        addFigureLevels(kSyncPulse, s.x - kLineStartX, line.sentLevel);
        addFigureLevels(pathCodeWordFigure(s.sent), s.x + kSyncWidth - kLineStartX, line.sentLevel);
        line.samples.push_back(s);
    }
    // Runs after every figure is written, so a decision sees the final level of its column.
    for (LineSample& s : line.samples) {
        for (int b = 0; b < kWordBits; ++b) {
            const int column =
                s.x + kSyncWidth + kDecisionColumns[static_cast<std::size_t>(b)] - kLineStartX;
            const unsigned mask = 1u << (kWordBits - 1 - b);
            // A bit whose decision point lies past the line keeps what
            // was sent: it never reaches the receiver on this screen.
            if (column >= kLineColumns) {
                s.receivedBits |= s.sentBits & mask;
                continue;
            }
            const auto c = static_cast<std::size_t>(column);
            // With noise of -14.5 pixels or less a sent 1 is lost; a sent 0 needs more than 14.5
            // to turn. At 4 V, about 13.3 pixels, neither can happen.
            const float height = kPulseHeight * line.sentLevel[c] + line.noise[c];
            if (height > kDecisionThreshold) s.receivedBits |= mask;
        }
        s.received = wordValue(s.receivedBits);
        // Words past the frame still get a received value for the output staircase but stay out of
        // the counts.
        if (!s.onScreen) continue;
        line.bitsSent += kWordBits;
        for (unsigned wrong = s.sentBits ^ s.receivedBits; wrong != 0; wrong &= wrong - 1)
            ++line.bitErrors;
    }
    return line;
}

std::string_view regeneratedWordFigure(int value) {
    if (value == -16) return "U29R2D29R15";
    return pathCodeWordFigure(value);
}

}  // namespace lesson8

/*
 * Computes the numbers behind the lesson 8 signals: a sine that sweeps along the time axis, its
 * samples, their voltages, the quantised volts and the pen strings of the code words. A sample
 * passes through sampleValue, sampleVolts and quantise, and the result selects its figure in
 * pathCodeWordFigure. InputSignal holds the finely stepped curve on which those samples must lie,
 * so inputSignal and sampleValue have to change together. The remaining functions step the
 * parameters and hold them at their bounds.
 */
#include "lessons/lesson8/path_signal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gfx/numbers.h"
#include "screens/globals.h"

namespace lesson8 {

namespace {

using screens::kRadiansPerDegree;

// Code words of -15 .. 15: 5-bit two's-complement words with 29-pixel pulses.
constexpr std::array<std::string_view, 2 * kLargestCode + 1> kCodeWords = {
    "U29R2D29R10U29R2D29R2",           // -15
    "U29R2D29R7U29R2D29R5",            // -14
    "U29R2D29R7U29R5D29R2",            // -13
    "U29R2D29R4U29R2D29R8",            // -12
    "U29R2D29R4U29R2D29R4U29R2D29R2",  // -11
    "U29R2D29R4U29R5D29R5",            // -10
    "U29R2D29R4U29R8D29R2",            // -9
    "U29R5D29R11",                     // -8
    "U29R5D29R7U29R2D29R2",            // -7
    "U29R5D29R4U29R2D29R5",            // -6
    "U29R5D29R4U29R5D29R2",            // -5
    "U29R9D29R8",                      // -4
    "U29R8D29R4U29R2D29R2",            // -3
    "U29R11D29R5",                     // -2
    "U29R14D29R2",                     // -1
    "R17",                             // 0
    "R13U29R2D29R2",                   // 1
    "R10U29R2D29R5",                   // 2
    "R10U29R5D29R2",                   // 3
    "R7U29R2D29R8",                    // 4
    "R7U29R2D29R4U29R2D29R2",          // 5
    "R7U29R5D29R5",                    // 6
    "R7U29R8D29R2",                    // 7
    "R4U29R2D29R11",                   // 8
    "R4U29R2D29R7U29R2D29R2",          // 9
    "R4U29R2D29R4U29R2D29R5",          // 10
    "R4U29R2D29R4U29R5D29R2",          // 11
    "R4U29R5D29R8",                    // 12
    "R4U29R5D29R4U29R2D29R2",          // 13
    "R4U29R8D29R5",                    // 14
    "R4U29R11D29R2",                   // 15
};

}  // namespace

float inputSignal(const PathParameters& p, int i, float t) {
    const float amplitude = p.signalAmplitude - 0.01f * static_cast<float>(i);
    const float frequency = p.signalFrequency + 0.001f * static_cast<float>(i);
    return -amplitude * std::sin(t * frequency * kRadiansPerDegree);
}

// Both conditions are needed: the first ends the curve at the axis length, the second keeps the
// writes inside values_. t is accumulated just as drawInputPass does it, so value i belongs to the
// same x there.
InputSignal::InputSignal(const PathParameters& p) {
    float t = 0;
    for (int i = 0; t <= kAxisLength && steps_ < static_cast<int>(values_.size());
         ++i, t += kInputStep)
        values_[static_cast<std::size_t>(steps_++)] = inputSignal(p, i, t);
}

// The formula of inputSignal with i replaced by k * Δ / 0.2. For k = 2, Δ = 21 and the default
// parameters, t is 42 and i is 210: amplitude 52.9, factor 0.96, angle 40.32 degrees, value about
// -34.2.
float sampleValue(const PathParameters& p, int k) {
    const float kf = static_cast<float>(k), delta = static_cast<float>(p.sampleInterval);
    const float amplitude = p.signalAmplitude - kf * 0.01f * delta / 0.2f;
    const float frequency = p.signalFrequency + kf * 0.001f * delta / 0.2f;
    return -amplitude * std::sin(kf * delta * frequency * kRadiansPerDegree);
}

// The sign flips because y grows downwards on the screen: -34.2 pixels become about +10.3 V.
float sampleVolts(float w) { return -w / kPixelsPerVolt; }

QuantisedSample quantise(float volts) {
    const int rounded = gfx::roundHalfEven(volts);
    const int limited = std::clamp(rounded, -kLargestCode, kLargestCode);
    return {.volts = limited, .overdriven = limited != rounded};
}

std::string_view pathCodeWordFigure(int value) {
    if (value < -kLargestCode || value > kLargestCode) return {};
    return kCodeWords[static_cast<std::size_t>(value + kLargestCode)];
}

// At 21 pixels the synchronising pulse and code word, 21 pixels wide together, still fit between
// two samples.
void shortenSampleInterval(PathParameters& p) {
    p.sampleInterval = std::max(p.sampleInterval - 1, 21);
}
void lengthenSampleInterval(PathParameters& p) {
    p.sampleInterval = std::min(p.sampleInterval + 1, 30);
}
void lowerSignalFrequency(PathParameters& p) {
    p.signalFrequency -= 0.05f;
    if (p.signalFrequency < 0.05f) p.signalFrequency = 0.05f;
}
void raiseSignalFrequency(PathParameters& p) {
    p.signalFrequency += 0.05f;
    if (p.signalFrequency > 1.6f) p.signalFrequency = 1.6f;
}
// The bound of 60 pixels is about 18 V, so the quantiser's limit of 15 V can be exceeded from the
// keyboard.
void raiseSignalAmplitude(PathParameters& p) {
    p.signalAmplitude += 1;
    if (p.signalAmplitude > 60) p.signalAmplitude = 60;
}
void lowerSignalAmplitude(PathParameters& p) {
    p.signalAmplitude -= 1;
    if (p.signalAmplitude < 0) p.signalAmplitude = 0;
}

}  // namespace lesson8

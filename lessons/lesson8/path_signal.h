// The input signal of the transmission path and its samples: a sine whose
// amplitude falls by 0.01 pixel and whose frequency factor rises by 0.001
// for every 0.2 pixel along the time axis. Values are in pixels, negative
// above the zero line.
#pragma once

#include <string_view>

#include "lessons/lesson8/path_state.h"

namespace lesson8 {

// The time axis is 302 pixels long.
inline constexpr float kAxisLength = 302;

// The signal at step i of the input pass, t being the accumulated 0.2 * i.
float inputSignal(const PathParameters& p, int i, float t);

// The signal at sampling instant k (t = k * Δ).
float sampleValue(const PathParameters& p, int k);

// 3.333 pixels are one volt.
inline constexpr float kPixelsPerVolt = 3.333f;

// The voltage of a value in pixels (negative above the zero line).
float sampleVolts(float w);

// The 5-bit code covers -15 .. +15 V, the range the PCM lessons name.
inline constexpr int kLargestCode = 15;

// A sample after the quantiser: the nearest whole volt (halves to the even
// one, as every quantisation of the program rounds), limited to the code's
// range. `overdriven` tells that the limit cut the value.
struct QuantisedSample {
    int volts = 0;
    bool overdriven = false;
};
QuantisedSample quantise(float volts);

// The figure string of the code word of -15..15; empty otherwise.
std::string_view pathCodeWordFigure(int value);

// The parameter changes of the six keys, each within its bounds.
void shortenSampleInterval(PathParameters& p);
void lengthenSampleInterval(PathParameters& p);
void lowerSignalFrequency(PathParameters& p);
void raiseSignalFrequency(PathParameters& p);
void raiseSignalAmplitude(PathParameters& p);
void lowerSignalAmplitude(PathParameters& p);

}  // namespace lesson8

// The input signal of the transmission path and its samples: a sine whose
// amplitude falls by 0.01 pixel and whose frequency factor rises by 0.001
// for every 0.2 pixel along the time axis. Values are in pixels, negative
// above the zero line.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "lessons/lesson8/path_state.h"

namespace lesson8 {

// The time axis is 302 pixels long.
inline constexpr float kAxisLength = 302;

// The steps of the input pass along the time axis.
inline constexpr float kInputStep = 0.2f;

// The signal at step i of the input pass, t being the accumulated 0.2 * i.
float inputSignal(const PathParameters& p, int i, float t);

// The signal at every step of the input pass (t from 0, kInputStep added
// in single precision, up to the axis length), computed once for the
// diagrams of a redraw that all show it.
class InputSignal {
public:
    static constexpr std::size_t kMostSteps = 1520;  // 1511 on a 302-pixel axis

    explicit InputSignal(const PathParameters& p);
    int steps() const { return steps_; }
    float operator[](int i) const { return values_[static_cast<std::size_t>(i)]; }

private:
    std::array<float, kMostSteps> values_{};
    int steps_ = 0;
};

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

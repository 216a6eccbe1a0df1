// The quantisation of lesson 9's samples at a chosen number of bits, and
// the figures the resolution experiment shows: step, levels, the measured
// signal-to-noise ratio beside the rule of thumb, the bit rate.
#pragma once

#include <array>

#include "lessons/lesson9/pcm_lesson.h"
#include "screens/code_word.h"
#include "screens/pcm_pass.h"

namespace lesson9 {

inline constexpr int kMinBits = screens::kMinCodeBits;
inline constexpr int kMaxBits = screens::kMaxCodeBits;
inline constexpr float kFullRangeVolts = 32.0f;  // -16 V to +16 V
inline constexpr int kSampleCount = 29;          // at x = 20, 42, ... 636
inline constexpr float kSamplingInterval = 22.0f;
// One pixel of the time axis is 1/900 ms, a sampling interval 22 pixels.
inline constexpr double kSamplingFrequencyKHz = 900.0 / 22.0;

// The sine along the time axis, as the diagrams draw it.
screens::PcmPass pcmPassOf(const PcmLesson& s);

// The voltage of the signal at the sampling instants (a pixel is 0.5 V,
// and y grows downwards, so the voltage is -v / 2).
std::array<float, kSampleCount> sampleVoltages(const PcmLesson& s);

// 32 V / 2^bits.
float quantisationStep(int bits);

// The sample in whole steps, rounded to the nearest (halves to even) and
// held within the symmetric code range of the word length.
int quantisedCode(float volts, int bits);

// Mean powers of the samples and of their quantisation errors (quantised
// value minus sample), in V².
struct QuantisationPowers {
    double signal = 0;
    double error = 0;
};
QuantisationPowers quantisationPowers(const PcmLesson& s);

// 10 lg(signal / error); only meaningful where both powers are above 0.
double signalToNoiseDb(const QuantisationPowers& p);

// The rule of thumb for a sine that fills the whole range: 6.02 n + 1.76 dB.
double ruleOfThumbDb(int bits);

// The largest sine that the word length does not clip: its peak lies half
// a step above the largest code value, so that every sample still rounds
// to within half a step.
double largestUnclippedPeakVolts(int bits);

// What that sine gives with an error spread evenly over one step:
// 10 lg(6 (peak / step)^2) dB. For many bits it approaches the rule of thumb.
double largestUnclippedSineDb(int bits);

// Whether a value can stand under every frame: from 6 bits on the values
// need more room than a frame has, and only every second one is printed.
constexpr bool everyValuePrinted(int bits) { return bits <= 5; }

// The frames a code word spans in the PCM diagram: from 7 bits on a bit
// of a one-frame word would be two pixels wide, too narrow to count, so
// only the words of the samples with a printed value are drawn, each over
// its own frame and the next one.
constexpr int framesPerWord(int bits) { return bits >= 7 ? 2 : 1; }

// fs * n in kbit/s.
double bitRateKbits(int bits);

}  // namespace lesson9

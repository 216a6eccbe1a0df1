/*
 * Samples the lesson's sine at 29 instants, rounds each voltage to whole quantisation steps and
 * works out the figures that follow from it. quantisationPowers combines sampleVoltages and
 * quantisedCode, and its result feeds signalToNoiseDb. Nothing is stored, so quantisationPowers
 * samples the signal anew on each call.
 */
#include "lessons/lesson9/quantisation.h"

#include <algorithm>
#include <cmath>

#include "gfx/numbers.h"

namespace lesson9 {

screens::PcmPass pcmPassOf(const PcmLesson& s) {
    return {.axisX = 20.0f,
            .lastT = 619.0f,
            .sampleInterval = kSamplingInterval,
            .dotInterval = 3.0f,
            .amplitude = s.amplitude,
            .frequency = s.frequency};
}

std::array<float, kSampleCount> sampleVoltages(const PcmLesson& s) {
    const screens::PcmPass pass = pcmPassOf(s);
    std::array<float, kSampleCount> volts{};
    // The pass reaches the instants by adding 0.5, which is exact: the t
    // here are the same numbers.
    for (int k = 0; k < kSampleCount; ++k)
        volts[static_cast<std::size_t>(k)] =
            -screens::pcmSignalAt(pass, kSamplingInterval * static_cast<float>(k)) / 2.0f;
    return volts;
}

float quantisationStep(int bits) { return kFullRangeVolts / static_cast<float>(1 << bits); }

int quantisedCode(float volts, int bits) {
    const int largest = screens::largestCodeValue(bits);
    // Rounding comes before the limit: at 3 bits a step is 4 V, so 15 V is 3.75 steps, rounds to 4
    // and is held at 3.
    return std::clamp(gfx::roundHalfEven(volts / quantisationStep(bits)), -largest, largest);
}

QuantisationPowers quantisationPowers(const PcmLesson& s) {
    const double step = quantisationStep(s.bits);
    QuantisationPowers p;
    for (const float v : sampleVoltages(s)) {
        // Clipping counts as error too: held at 12 V, a 15 V sample is 3 V off, more than half a
        // step.
        const double error = quantisedCode(v, s.bits) * step - static_cast<double>(v);
        p.signal += static_cast<double>(v) * v;
        p.error += error * error;
    }
    p.signal /= kSampleCount;
    p.error /= kSampleCount;
    return p;
}

double signalToNoiseDb(const QuantisationPowers& p) {
    return 10.0 * std::log10(p.signal / p.error);
}

double ruleOfThumbDb(int bits) { return 6.02 * bits + 1.76; }

double largestUnclippedPeakVolts(int bits) {
    return (screens::largestCodeValue(bits) + 0.5) * quantisationStep(bits);
}

double largestUnclippedSineDb(int bits) {
    // A sine has the power peak² / 2 and an evenly spread error step² / 12, hence the factor 6.
    const double steps = screens::largestCodeValue(bits) + 0.5;
    return 10 * std::log10(6 * steps * steps);
}

double bitRateKbits(int bits) { return kSamplingFrequencyKHz * bits; }

}  // namespace lesson9

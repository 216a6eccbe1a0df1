// The pass along the time axis that draws the PCM diagrams of lessons 1
// and 9: a sine, its dotted copy in the PAM diagram, and at every sampling
// instant its code word and its amplitude pulse.
#pragma once

namespace screens {

struct PcmPass {
    float axisX;           // x of t = 0
    float lastT;           // t runs from 0 to here in steps of 0.5
    float sampleInterval;  // a sampling instant every so many pixels from the axis
    float dotInterval;     // the dotted copy: one dot every so many t
    float amplitude;       // pixels
    float frequency;       // degrees of phase per pixel
};

// The signal at t: -amplitude * sin(t * frequency degrees), in float.
float pcmSignalAt(const PcmPass& pass, float t);

// Runs the pass. Each step draws through four callables of (float x,
// float v), v being the signal at x in pixels below its zero line
// (negative above it):
//   signal  every step;
//   sample  at a sampling instant: the code word and its value;
//   dot     every dotInterval: the dotted copy;
//   pulse   at a sampling instant, after the dot: the amplitude pulse.
// They are template parameters, so that the thousand steps of a redraw
// call them directly. t and x are multiples of 0.5, exact in single
// precision, so the sampling instants and dot positions are found by
// exact comparison.
template <class Signal, class Sample, class Dot, class Pulse>
void runPcmPass(const PcmPass& pass, Signal&& signal, Sample&& sample, Dot&& dot, Pulse&& pulse) {
    float nextSamplingX = pass.axisX;
    int nextDot = 1;
    for (float t = 0.0f; t <= pass.lastT; t += 0.5f) {
        const float x = pass.axisX + t;
        const float v = pcmSignalAt(pass, t);
        signal(x, v);
        const bool sampling = x == nextSamplingX;
        if (sampling) sample(x, v);
        if (t == pass.dotInterval * static_cast<float>(nextDot)) {
            dot(x, v);
            ++nextDot;
        }
        if (sampling) {
            pulse(x, v);
            nextSamplingX = x + pass.sampleInterval;
        }
    }
}

}  // namespace screens

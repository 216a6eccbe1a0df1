// The pass along the time axis that draws the PCM diagrams of lessons 1
// and 9: a sine, its dotted copy in the PAM diagram, and at every sampling
// instant its code word and its amplitude pulse.
#pragma once

#include <functional>

namespace screens {

struct PcmPass {
    float axisX;           // x of t = 0
    float lastT;           // t runs from 0 to here in steps of 0.5
    float sampleInterval;  // a sampling instant every so many pixels from the axis
    float dotInterval;     // the dotted copy: one dot every so many t
    float amplitude;       // pixels
    float frequency;       // degrees of phase per pixel
};

// The drawing of one step at x; v is the signal there, in pixels below its
// zero line (negative above it).
using PcmStep = std::function<void(float x, float v)>;

struct PcmPassSteps {
    PcmStep signal;  // every step
    PcmStep sample;  // at a sampling instant: the code word and its value
    PcmStep dot;     // every dotInterval: the dotted copy
    PcmStep pulse;   // at a sampling instant, after the dot: the amplitude pulse
};

// The signal at t: -amplitude * sin(t * frequency degrees), in float.
float pcmSignalAt(const PcmPass& pass, float t);

// Runs the pass. t and x are multiples of 0.5, exact in single precision,
// so the sampling instants and dot positions are found by exact comparison.
void runPcmPass(const PcmPass& pass, const PcmPassSteps& steps);

}  // namespace screens

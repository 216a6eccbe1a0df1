#include "screens/pcm_pass.h"

#include <cmath>

#include "screens/globals.h"

namespace screens {

float pcmSignalAt(const PcmPass& pass, float t) {
    return -pass.amplitude * std::sin(radians(t * pass.frequency));
}

void runPcmPass(const PcmPass& pass, const PcmPassSteps& steps) {
    float nextSamplingX = pass.axisX;
    int nextDot = 1;
    for (float t = 0.0f; t <= pass.lastT; t += 0.5f) {
        const float x = pass.axisX + t;
        const float v = pcmSignalAt(pass, t);
        steps.signal(x, v);
        const bool sampling = x == nextSamplingX;
        if (sampling) steps.sample(x, v);
        if (t == pass.dotInterval * static_cast<float>(nextDot)) {
            steps.dot(x, v);
            ++nextDot;
        }
        if (sampling) {
            steps.pulse(x, v);
            nextSamplingX = x + pass.sampleInterval;
        }
    }
}

}  // namespace screens

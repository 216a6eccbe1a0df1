// The variables of lesson 9, set anew on every entry.
#pragma once

#include <string>

namespace lesson9 {

struct PcmLesson {
    // Peak amplitude A of the analog signal in pixels. A pixel of height
    // stands for 0.5 V, so A is also the peak-to-peak voltage in volts.
    float amplitude = 25.0f;
    // Degrees of phase per pixel of the time axis; 2.5 * F is the
    // frequency in kHz.
    float frequency = 2.2f;

    std::string amplitudeText;  // "##.#" of A
    std::string frequencyText;  // "##.#" of 2.5 * F

    int frameIndex = 0;  // PCM frame being drawn, 1..29
    int codeValue = 0;   // quantised sample voltage of that frame, -15..15
};

}  // namespace lesson9

// The variables of lesson 9, set anew on every entry.
#pragma once

#include <string>

#include "screens/kept_frame.h"

namespace lesson9 {

struct PcmLesson {
    // Peak amplitude A of the analog signal in pixels. A pixel of height
    // stands for 0.5 V, so A is also the peak-to-peak voltage in volts.
    float amplitude = 25.0f;
    // Degrees of phase per pixel of the time axis; 2.5 * F is the
    // frequency in kHz.
    float frequency = 2.2f;
    // Bits per sample, 2..8. The range of -16 V to +16 V stays, so the
    // quantisation step is 32 V / 2^bits: 1 V with the 5 bits of entry.
    int bits = 5;
    // Whether the resolution experiment is shown: its figures in place of
    // the notes, the quantised staircase, its keys in the footer. It opens
    // with the first + or -, and stays for the rest of the visit.
    bool showsResolution = false;

    std::string amplitudeText;  // "##.#" of A
    std::string frequencyText;  // "##.#" of 2.5 * F

    int frameIndex = 0;      // PCM frame being drawn, 1..29
    int codeValue = 0;       // quantised sample of that frame, in steps
    int firstCodeValue = 0;  // that of frame 1, for the screen's description

    // The frame of the diagrams, for each word length shown in this visit.
    screens::KeptFrame frame;
};

}  // namespace lesson9

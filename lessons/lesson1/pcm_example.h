// The right half of lesson 1: a sine, its samples as amplitude pulses
// (PAM) and as 5-bit code words (PCM) on one time axis from x 331.
#pragma once

#include "screens/app.h"

namespace lesson1 {

struct PcmSine {
    float amplitude;  // pixels
    float frequency;  // degrees of phase per pixel
};

// The lesson's sine: 30 pixels (15 units), 2.2 degrees per pixel.
inline constexpr PcmSine kLessonSine{30, 2.2f};

// The three panels and the "Merke" paragraph below them.
void drawPcmExample(screens::App& app, const PcmSine& sine);

}  // namespace lesson1

// What lesson 8 keeps while it is open: the three parameters of the
// transmission path signals.
#pragma once

#include "screens/kept_frame.h"
#include "screens/lesson_context.h"

namespace lesson8 {

struct PathParameters {
    int sampleInterval = 21;        // Δ in pixels, 21..30 ("fsample")
    float signalAmplitude = 55;     // a0 in pixels, 0..60 ("Usignal")
    float signalFrequency = 0.75f;  // f0 in degrees per pixel, 0.05..1.6 ("fsignal")
};

inline constexpr int kDisturbedLineFrame = 1;

struct Lesson8 : screens::LessonContext {
    using LessonContext::LessonContext;
    PathParameters p;
    // The axes and captions of the right half, of the signals (variant 0)
    // and of the disturbed line (kDisturbedLineFrame); they change only
    // with the colours.
    screens::KeptFrame pathFrame;
};

}  // namespace lesson8

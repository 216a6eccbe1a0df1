// The right half of lesson 8: the signals at the points A to F of the
// transmission path, recomputed from the parameters.
#pragma once

#include "lessons/lesson8/path_state.h"

namespace lesson8 {

void drawPathSignals(Lesson8& l);

// The parameter line stands under the caption of A, where the input signal
// only crosses it on its flanks.
inline constexpr int kParametersY = 93;

// Axes, ticks and label of diagram A, the input signal.
void drawInputAxes(Lesson8& l);

// Synchronising pulse, code word and the two values of sample k (value w).
void drawSampleCode(Lesson8& l, int k, float w);

// The samples along the time axis (one every Δ from t = 0), where the
// synchronising pulse of sample k starts, and whether the values of a
// sample at x fit beside its code word (those at the frame are left out).
int sampleCount(const PathParameters& p);
int sampleCodeX(const PathParameters& p, int k);
bool sampleValuesFit(int x);

// The code word of value from the pen position; nothing outside -15..15.
void drawPathCodeWord(Lesson8& l, int value);

}  // namespace lesson8

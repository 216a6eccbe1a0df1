// The numbers of lesson 8's right half: the values of every sample before
// and after the quantiser, and the line with the three parameters.
#pragma once

#include <string>

#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_state.h"

namespace lesson8 {

// The volts of the sample at x above its quantised value. Neighbouring
// samples take turns between two rows so that five-character values do
// not run into each other; an overdriven value is shown inverted.
void drawSampleValues(Lesson8& l, int k, int x, float volts, QuantisedSample q);

// The quantised value alone, "###" in font 32 at (x, y); inverted when the
// quantiser limited it.
void drawQuantisedValue(Lesson8& l, int x, int y, QuantisedSample q);

// "Usignal 16,5 V   fsignal 0,75°/Pixel   Abtastabstand 21 Pixel": the
// three parameters the keys change, as one line at y from x 340.
void drawPathParameters(Lesson8& l, int y);
std::string pathParametersText(const PathParameters& p);

}  // namespace lesson8

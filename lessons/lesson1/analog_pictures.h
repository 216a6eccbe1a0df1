// The pictures of the left half of lesson 1: an oscilloscope with three
// analog traces, a pointer instrument and a liquid thermometer.
#pragma once

#include "screens/app.h"

namespace lesson1 {

// A whole number 0 ... 70: the nearest integer to 70 * random.
int randomLevel(gfx::Machine& m);

void drawOscilloscope(screens::App& app);
void drawPointerInstrument(screens::App& app);
void drawThermometer(screens::App& app);

}  // namespace lesson1

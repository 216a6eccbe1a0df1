// The two spectrum sketches of aliasing noise: sampling at 40 kHz, where
// the lower sideband overlaps the signal band, and at the 44.1 kHz of the
// CD, where it does not. 2 pixels per kHz from x 490 (0 kHz).
#pragma once

#include "screens/app.h"

namespace lesson7 {

void drawSpectrumSketches(screens::App& app);

}  // namespace lesson7

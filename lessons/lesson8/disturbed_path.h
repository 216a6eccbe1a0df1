// The right half of lesson 8 with noise on the line: the input, the code
// sent, the line as it arrives with the regenerator's threshold, the
// regenerated code with every wrong bit marked, the values sent and
// received, and the output built from the received values beside the
// input sent over an analog line with the same noise.
#pragma once

#include "lessons/lesson8/disturbed_line.h"
#include "lessons/lesson8/path_state.h"

namespace lesson8 {

// Draws the line for these parameters with this noise (pixels per column).
void drawDisturbedPath(Lesson8& l, const LineDisturbance& d, const DisturbedLine& line);

// Draws new noise from the machine's generator and the line with it.
void drawDisturbedPath(Lesson8& l, const LineDisturbance& d);

}  // namespace lesson8

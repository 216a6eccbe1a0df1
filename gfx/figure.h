// Composing figure strings with values known only at run time:
//
//     m.draw(fig::colour(c.colLightBlue));
//     m.draw(fig::moveTo(550, 294 + 11 * row) + "R40");
//
// The results are ordinary figure strings for Machine::draw.
#pragma once

#include <string>

#include "gfx/numbers.h"

namespace gfx::fig {

// "C" and the colour: the pen colour of all later figure strings.
std::string colour(int colourValue);

// "BM" and the absolute point: moves the pen there without drawing. A
// negative x, which the language would read as a relative move, is
// reached through x = 0 and a relative step, so the point stays absolute.
std::string moveTo(Coord x, Coord y);

}  // namespace gfx::fig

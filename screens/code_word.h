// The 5-bit PCM code word of a sample, drawn as one 22-pixel frame.
#pragma once

#include <string_view>

#include "gfx/machine.h"

namespace screens {

// The figure string of value -15..15, empty for any other value.
std::string_view codeWordFigure(int value);

// Draws the code word of value from the pen position on the frame's base
// line; nothing for values outside -15..15.
void drawCodeWord(gfx::Machine& m, int value);

}  // namespace screens

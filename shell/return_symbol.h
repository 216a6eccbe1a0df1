// The symbol of the RETURN key drawn from three glyphs of font 31: a small
// left-pointing triangle, a horizontal stroke and a hook, so that it reads as
// an arrow pointing left out of a hook.
#pragma once

#include "gfx/machine.h"

namespace shell {

// `y` is the top of the text row the symbol stands in, `x` the left edge of
// the triangle. Spacing 1, like the texts around it.
void drawReturnSymbol(gfx::Machine& m, int x, int y, int colour);

}  // namespace shell

// The blinking "?"/"¿" prompt of the shell and the lessons.
#pragma once

#include "gfx/machine.h"

namespace shell {

// One blink cycle in font 31, spacing 0: "?" in questionColour, 0.2 s,
// "?" erased in eraseColour, "¿" in invertedColour, 0.2 s, "¿" erased.
void blinkPrompt(gfx::Machine& m, int y, int x, int questionColour, int invertedColour,
                 int eraseColour);

}  // namespace shell

// The blinking "?"/"¿" prompt of the shell and the lessons.
#pragma once

#include <string>

#include "gfx/machine.h"

namespace screens {

// One blink cycle in font 31, spacing 0: "?" in questionColour, 0.2 s,
// "?" erased in eraseColour, "¿" in invertedColour, 0.2 s, "¿" erased.
void blinkPrompt(gfx::Machine& m, int y, int x, int questionColour, int invertedColour,
                 int eraseColour);

// Reads keys without waiting, with one blink cycle after each read, until
// a key was read; returns it.
std::string readKeyBlinking(gfx::Machine& m, int y, int x, int questionColour, int invertedColour,
                            int eraseColour);

}  // namespace screens

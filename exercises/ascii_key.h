// The key to the printable ASCII characters beside a received frame: a
// row for D6 D5 D4, a column for D3 ... D0 as one hex digit, as lesson 3
// reads a nibble.
#pragma once

#include "screens/app.h"

namespace exercises {

// From its top left corner (x, y); the key is kAsciiKeyWidth by
// kAsciiKeyHeight pixels.
void drawAsciiKey(screens::App& app, int x, int y);

inline constexpr int kAsciiKeyWidth = 246, kAsciiKeyHeight = 98;

}  // namespace exercises

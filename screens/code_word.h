// The PCM code word of a sample, drawn as one 22-pixel frame.
#pragma once

#include <string_view>

#include "gfx/machine.h"

namespace screens {

// The word lengths a 22-pixel frame can show.
inline constexpr int kMinCodeBits = 2;
inline constexpr int kMaxCodeBits = 8;

// The largest value an n-bit word codes. The code is symmetric: the
// two's complement of -2^(n-1) is never sent, so the values run from
// -largestCodeValue(n) to largestCodeValue(n).
constexpr int largestCodeValue(int bits) { return (1 << (bits - 1)) - 1; }

// Pixels per bit of an n-bit word: the 20 pixels of the 5-bit word shared
// out in whole pixels, the rest of the frame is base line.
constexpr int codeWordBitWidth(int bits) { return 20 / bits; }

// The figure string of value -15..15, empty for any other value.
std::string_view codeWordFigure(int value);

// The same for an n-bit word (2..8 bits), 40 pixels high; for 5 bits the
// figure above. Empty for values beyond largestCodeValue(bits) and for
// other word lengths.
std::string_view codeWordFigure(int value, int bits);

// Draws the code word of value from the pen position on the frame's base
// line; nothing for values outside -15..15.
void drawCodeWord(gfx::Machine& m, int value);

// The same for an n-bit word.
void drawCodeWord(gfx::Machine& m, int value, int bits);

}  // namespace screens

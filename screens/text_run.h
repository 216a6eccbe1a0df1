// A line of text whose pieces use different fonts: a raised font-32 "n"
// as an exponent, or a font-32 sign that the explanatory font lacks
// (∙, ±), between pieces of font 35.
#pragma once

#include <initializer_list>
#include <string_view>

#include "gfx/machine.h"

namespace screens {

struct TextPiece {
    std::string_view text;
    int font = 35;
    int dy = 0;  // drawn this many pixels lower (negative: higher)
};

// Font 32 pieces placed in a line of font 35.
inline TextPiece exponent(std::string_view text) { return {text, 32, -2}; }
inline TextPiece smallSign(std::string_view text) { return {text, 32, 2}; }

// Draws the pieces one after the other from (x, y), spacing 0, and returns
// the x where the next piece would start.
int drawTextRun(gfx::Machine& m, int x, int y, int colour, std::initializer_list<TextPiece> pieces);

}  // namespace screens

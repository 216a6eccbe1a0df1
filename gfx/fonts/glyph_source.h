// Reading a font's glyph source: a few header lines, then one glyph after
// another, each a "glyph CODE [label]" line followed by its rows of '#'
// (ink) and '.' (blank). Lines starting with '#' followed by a blank, and
// empty lines, are comments and separators.
//
//     font 35
//     header 6 12 3 0 256 226 35 0 7 0 1 12 32 32 16 1 16
//     length 2595
//
//     glyph 105 i
//     ..
//     #.
//     ...
#pragma once

#include <string_view>

#include "gfx/fonts/font_block.h"

namespace gfx::fonts {

// Throws std::runtime_error naming the line of the first fault.
FontDesign parseGlyphSource(std::string_view source);

}  // namespace gfx::fonts

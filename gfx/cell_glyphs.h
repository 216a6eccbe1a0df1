// The 8 x 16 glyphs of the cell text, one byte a row, most significant bit
// leftmost, for all 256 code page 437 codes.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

extern const std::array<std::array<uint8_t, 16>, 256> kCellGlyphs;

}  // namespace gfx

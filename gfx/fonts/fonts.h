// The program's four bitmap fonts in their stored form: a 16-bit
// little-endian length followed by the font block.
#pragma once

#include <cstdint>
#include <span>

namespace gfx {

class FontKit;

}  // namespace gfx

namespace gfx::fonts {

// The ids of the program's fonts.
inline constexpr int kProgramFontIds[] = {31, 32, 34, 35};

// Registers the program's fonts in `kit`, each under its id. False if the
// kit refused one (no buffer, or not room enough in it).
bool registerProgramFonts(FontKit& kit);

// The stored font of id 31, 32, 34 or 35; empty for any other id.
std::span<const uint8_t> storedFont(int id);

// The block behind the length prefix of a stored font.
std::span<const uint8_t> blockOf(std::span<const uint8_t> stored);

}  // namespace gfx::fonts

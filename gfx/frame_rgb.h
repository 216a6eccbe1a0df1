// The surface as the screen shows it: every colour index looked up through
// the palette. Shared by the platforms that put frames on a screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/surface.h"

namespace gfx {

// 0xFFRRGGBB of the 16 colour indices under `palette`.
std::array<uint32_t, 16> paletteArgb(const Palette& palette);

// Writes the surface as 0xFFRRGGBB pixels, `pitch` pixels from one row to
// the next (at least kWidth).
void surfaceToArgb(const Surface& surface, uint32_t* out, std::size_t pitch);

}  // namespace gfx

#include "gfx/frame_rgb.h"

namespace gfx {

std::array<uint32_t, 16> paletteArgb(const Palette& palette) {
    std::array<uint32_t, 16> table{};
    for (int i = 0; i < 16; ++i) table[i] = 0xFF000000u | palette.rgbOfIndex(i);
    return table;
}

void surfaceToArgb(const Surface& surface, uint32_t* out, std::size_t pitch) {
    const std::array<uint32_t, 16> table = paletteArgb(surface.palette);
    const uint8_t* in = surface.pixels.data();
    for (int y = 0; y < kHeight; ++y, out += pitch, in += kWidth)
        for (int x = 0; x < kWidth; ++x) out[x] = table[in[x] & 15];
}

}  // namespace gfx

// PNG encoding of what the screen shows, for every backend that writes
// pictures to files (the headless runner's shots, the desktop's screen
// pictures, the icons).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "gfx/surface.h"

namespace output {

struct PngError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An RGB picture: 0x..RRGGBB pixels row after row (the top byte is
// ignored), or 0xAARRGGBB when it has an alpha channel.
struct RgbImage {
    int width = 0, height = 0;
    bool alpha = false;
    std::vector<uint32_t> pixels;
};

// The surface as the screen shows it, each pixel a `scale` x `scale` block.
RgbImage imageOfSurface(const gfx::Surface& surface, int scale = 1);

// The image as a lossless 8-bit PNG (RGB, or RGBA when it has alpha).
// Throws PngError when the encoder fails.
std::vector<unsigned char> encodePng(const RgbImage& image);

}  // namespace output

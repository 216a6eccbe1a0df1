// Which parts of the surface a new frame changes, finer than one rectangle
// around all of them: runs of changed tiles of 8 x 8 pixels, band by band,
// so that a curve drawn anew across the screen costs a backend the tiles
// it crosses and not the whole box around it.
#pragma once

#include <array>

#include "gfx/frame_rgb.h"
#include "gfx/surface.h"

namespace platform {

inline constexpr int kTileSize = 8;

// The runs of tiles in which a frame looks different from the one before,
// top to bottom and left to right.
struct ChangedTiles {
    // At most every other tile of each band.
    std::array<gfx::FrameRect, (gfx::kHeight / kTileSize) * (gfx::kWidth / kTileSize / 2)> parts;
    int count = 0;
    gfx::FrameRect bounds;  // around all parts, empty for none

    const gfx::FrameRect* begin() const { return parts.data(); }
    const gfx::FrameRect* end() const { return parts.data() + count; }
    bool empty() const { return count == 0; }
};

// The tiles in which `after` looks different from `before`: the whole
// frame when the palette changed, none when they look the same.
void findChangedTiles(const gfx::Surface& before, const gfx::Surface& after, ChangedTiles& out);

}  // namespace platform

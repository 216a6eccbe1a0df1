// Which parts of the surface a new frame changes, finer than one rectangle
// around all of them: runs of changed tiles of 8 x 8 pixels, band by band,
// so that a curve drawn anew across the screen costs a backend the tiles
// it crosses and not the whole box around it.
#pragma once

#include <vector>

#include "gfx/frame_rgb.h"
#include "gfx/surface.h"

namespace platform {

inline constexpr int kTileSize = 8;

// Replaces `parts` by the runs of tiles in which `after` looks different
// from `before`, top to bottom and left to right; the whole frame when the
// palette changed, none when they look the same.
void changedTiles(const gfx::Surface& before, const gfx::Surface& after,
                  std::vector<gfx::FrameRect>& parts);

// The smallest rectangle around all parts (empty for none).
gfx::FrameRect boundsOf(const std::vector<gfx::FrameRect>& parts);

}  // namespace platform

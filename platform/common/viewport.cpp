#include "platform/common/viewport.h"

#include <algorithm>
#include <ostream>

#include "gfx/surface.h"

namespace platform {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.w << " x " << r.h << " at " << r.x << "," << r.y;
}

Rect viewport(int windowWidth, int windowHeight) {
    const int scale = std::min(windowWidth / gfx::kWidth, windowHeight / gfx::kHeight);
    int w = gfx::kWidth * scale, h = gfx::kHeight * scale;
    if (scale < 1) {
        // Smaller than the surface (a tiny full screen): shrink, keeping the shape.
        w = std::min(windowWidth, windowHeight * gfx::kWidth / gfx::kHeight);
        h = w * gfx::kHeight / gfx::kWidth;
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

}  // namespace platform

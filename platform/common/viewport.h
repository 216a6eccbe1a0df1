// Where a window shows the 640 x 480 surface: scaled by whole numbers into
// its middle, with bars around it. Pure arithmetic, shared by the backends
// that draw into a window or a canvas of any size.
#pragma once

#include <iosfwd>

namespace platform {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& r);  // "w x h at x,y"

// The part of a window of the given size that shows the surface. A window
// smaller than the surface shrinks it, keeping its shape.
Rect viewport(int windowWidth, int windowHeight);

}  // namespace platform

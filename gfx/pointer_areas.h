// The places of the screen that stand for a key: what the screen shows as
// a key (a footer hint, a key cap, a menu entry) can be clicked or tapped,
// and the click puts exactly that key into the keyboard buffer.
//
// The drawing helpers that draw such a key register its area as they draw;
// the machine forgets the areas with the screen and those a filled box
// draws over, so an area never outlives what it stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gfx/platform.h"

namespace gfx {

struct PointerArea {
    int x1, y1, x2, y2;  // the corners, inclusive, in surface pixels
    KeyPress key;

    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool overlaps(int left, int top, int right, int bottom) const {
        return x1 <= right && left <= x2 && y1 <= bottom && top <= y2;
    }
};

class PointerAreas {
public:
    // Later areas lie on top of earlier ones. An empty rectangle is ignored.
    void add(int x1, int y1, int x2, int y2, KeyPress key);
    void clear();
    // Forgets the areas that the rectangle (corners in any order) touches.
    void removeOverlapping(int x1, int y1, int x2, int y2);

    // The key of the topmost area at (x, y).
    std::optional<KeyPress> keyAt(int x, int y) const;

    std::span<const PointerArea> all() const { return areas_; }
    // Counts every change, so that a backend sees cheaply whether the
    // areas it shows are still the machine's.
    uint32_t generation() const { return generation_; }

private:
    std::vector<PointerArea> areas_;
    uint32_t generation_ = 0;
};

}  // namespace gfx

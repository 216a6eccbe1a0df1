// The flood fill behind `paint`: the connected region around a seed that
// is bounded by pixels of the border colour (or the surface edge) takes the
// fill colour, whatever colours lie inside.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace gfx {

class FloodFill {
public:
    // (x, y) must lie on the surface and must not have the border colour.
    void fill(Surface& surface, int x, int y, uint8_t fill, uint8_t border);

private:
    // A row to look for open pixels in, between left and right, and the
    // direction in which the fill reached it (+1 downward, -1 upward).
    struct Job {
        int y, left, right, dir;
    };
    // A run of the region: `length` pixels from pixel index `start`.
    struct Span {
        int start, length;
    };

    std::vector<Job> jobs_;
    std::vector<Span> spans_;
};

}  // namespace gfx

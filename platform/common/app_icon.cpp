#include "platform/common/app_icon.h"

#include <algorithm>
#include <cmath>

#include "gfx/surface.h"

namespace platform {

namespace {

// A rectangle on the 32 x 32 grid the icon is designed on.
struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

// The bits 0 1 1 0 1, six grid pixels each, low at y 22 and high at y 9,
// drawn as lines two grid pixels wide.
std::vector<Box> pulseTrain() {
    const int levels[] = {22, 9, 9, 22, 9};
    std::vector<Box> boxes;
    for (int bit = 0; bit < 5; ++bit) {
        const int x0 = 1 + 6 * bit, y = levels[bit];
        boxes.push_back({x0, y, x0 + 6, y + 2});
        if (bit > 0 && levels[bit] != levels[bit - 1])
            boxes.push_back(
                {x0, std::min(y, levels[bit - 1]), x0 + 2, std::max(y, levels[bit - 1]) + 2});
    }
    return boxes;
}

}  // namespace

std::vector<uint32_t> appIcon(int size) {
    const auto rgb = [](int code) { return 0xFF000000u | gfx::Palette::rgbOfCode(code); };
    std::vector<uint32_t> pixels(std::size_t(size) * std::size_t(size), rgb(9));
    // Edges are placed by rounding, so neighbouring boxes meet without gaps.
    const auto at = [size](int grid) { return int(std::lround(double(grid) * size / 32)); };
    for (const Box& box : pulseTrain())
        for (int y = at(box.y0); y < at(box.y1); ++y)
            for (int x = at(box.x0); x < at(box.x1); ++x)
                pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] = rgb(63);
    return pixels;
}

}  // namespace platform

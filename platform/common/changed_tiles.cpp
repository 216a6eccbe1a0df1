#include "platform/common/changed_tiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr int kTilesAcross = gfx::kWidth / kTileSize;
constexpr int kBands = gfx::kHeight / kTileSize;
static_assert(kTilesAcross * kTileSize == gfx::kWidth && kBands * kTileSize == gfx::kHeight);
static_assert(kTileSize == sizeof(uint64_t), "a tile's row is compared as one word");

uint64_t wordAt(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

void changedTiles(const gfx::Surface& before, const gfx::Surface& after,
                  std::vector<gfx::FrameRect>& parts) {
    parts.clear();
    if (before.palette.reg != after.palette.reg) {
        parts.push_back(gfx::kWholeFrame);
        return;
    }
    for (int band = 0; band < kBands; ++band) {
        std::array<bool, kTilesAcross> changed{};
        for (int y = band * kTileSize; y < (band + 1) * kTileSize; ++y) {
            const uint8_t* a = before.pixels.data() + gfx::Surface::indexOf(0, y);
            const uint8_t* b = after.pixels.data() + gfx::Surface::indexOf(0, y);
            for (int t = 0; t < kTilesAcross; ++t)
                changed[std::size_t(t)] |= wordAt(a + t * kTileSize) != wordAt(b + t * kTileSize);
        }
        for (int t = 0; t < kTilesAcross;) {
            if (!changed[std::size_t(t)]) {
                ++t;
                continue;
            }
            const int first = t;
            while (t < kTilesAcross && changed[std::size_t(t)]) ++t;
            parts.push_back(
                {first * kTileSize, band * kTileSize, (t - first) * kTileSize, kTileSize});
        }
    }
}

gfx::FrameRect boundsOf(const std::vector<gfx::FrameRect>& parts) {
    if (parts.empty()) return {};
    int left = gfx::kWidth, top = gfx::kHeight, right = 0, bottom = 0;
    for (const gfx::FrameRect& r : parts) {
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace platform

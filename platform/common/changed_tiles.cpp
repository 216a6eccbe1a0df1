/*
 * Compares two surfaces in tiles of 8 x 8 pixels and collects the differing ones as one rectangle
 * per horizontal run, with a box around all of them. Each band is first marked over its eight
 * pixel rows and then scanned for runs.
 */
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

// memcpy reads the eight pixels without needing alignment; only equality matters, so byte order
// does not.
uint64_t wordAt(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

void findChangedTiles(const gfx::Surface& before, const gfx::Surface& after, ChangedTiles& out) {
    out.count = 0;
    // New palette registers can alter the look of pixels whose index is the same, which comparing
    // the pixels would miss.
    if (before.palette.reg != after.palette.reg) {
        out.parts[0] = out.bounds = gfx::kWholeFrame;
        out.count = 1;
        return;
    }
    int left = kTilesAcross, top = kBands, right = 0, bottom = 0;  // in tiles
    for (int band = 0; band < kBands; ++band) {
        std::array<bool, kTilesAcross + 1> changed{};  // with an unchanged one at the end
        for (int y = band * kTileSize; y < (band + 1) * kTileSize; ++y) {
            const uint8_t* a = before.pixels.data() + gfx::Surface::indexOf(0, y);
            const uint8_t* b = after.pixels.data() + gfx::Surface::indexOf(0, y);
            for (int t = 0; t < kTilesAcross; ++t)
                changed[std::size_t(t)] |= wordAt(a + t * kTileSize) != wordAt(b + t * kTileSize);
        }
        for (int t = 0; t < kTilesAcross; ++t) {
            if (!changed[std::size_t(t)]) continue;
            // The spare false entry ends a run that reaches the right edge. Tiles 3 and 4 of band
            // 2 give {24, 16, 16, 8} and leave t at 5, the first unchanged tile.
            const int first = t;
            while (changed[std::size_t(t)]) ++t;
            out.parts[std::size_t(out.count++)] = {first * kTileSize, band * kTileSize,
                                                   (t - first) * kTileSize, kTileSize};
            left = std::min(left, first);
            right = std::max(right, t);
            top = std::min(top, band);
            bottom = band + 1;
        }
    }
    // Without parts the limits still stand inside out, hence the empty rectangle.
    out.bounds = out.count ? gfx::FrameRect{left * kTileSize, top * kTileSize,
                                            (right - left) * kTileSize, (bottom - top) * kTileSize}
                           : gfx::FrameRect{};
}

}  // namespace platform

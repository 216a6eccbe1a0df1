#include "platform/common/changed_tiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using gfx::FrameRect;

std::vector<FrameRect> tilesAfter(const std::vector<std::pair<int, int>>& pixels) {
    const gfx::Surface before;
    gfx::Surface after = before;
    for (const auto& [x, y] : pixels) after.set(x, y, 9);
    std::vector<FrameRect> parts{{1, 2, 3, 4}};  // replaced, not added to
    platform::changedTiles(before, after, parts);
    return parts;
}

// Changed tiles of one band make runs; a curve across the screen gives the
// tiles it crosses, not the box around it.
TEST(ChangedTiles, RunsOfTheTilesThatChanged) {
    struct Case {
        std::vector<std::pair<int, int>> pixels;
        std::vector<FrameRect> parts;
    };
    const Case cases[] = {
        {{}, {}},
        {{{5, 7}}, {{0, 0, 8, 8}}},
        {{{639, 479}}, {{632, 472, 8, 8}}},
        {{{8, 8}, {23, 15}, {40, 9}}, {{8, 8, 16, 8}, {40, 8, 8, 8}}},
        {{{0, 0}, {300, 470}}, {{0, 0, 8, 8}, {296, 464, 8, 8}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tilesAfter(c.pixels), c.parts) << c.pixels.size() << " pixels";
    }
    EXPECT_EQ(platform::boundsOf(tilesAfter({{0, 0}, {300, 470}})), (FrameRect{0, 0, 304, 472}));
}

TEST(ChangedTiles, APaletteChangeChangesTheWholeFrame) {
    gfx::Surface before, after;
    after.palette.reg[3] = 63;
    std::vector<FrameRect> parts;
    platform::changedTiles(before, after, parts);
    EXPECT_EQ(parts, std::vector<FrameRect>{gfx::kWholeFrame});
}

}  // namespace

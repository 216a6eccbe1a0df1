#include "platform/common/changed_tiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using gfx::FrameRect;

platform::ChangedTiles tilesAfter(const std::vector<std::pair<int, int>>& pixels) {
    const gfx::Surface before;
    gfx::Surface after = before;
    for (const auto& [x, y] : pixels) after.set(x, y, 9);
    platform::ChangedTiles tiles;
    tiles.count = 3;  // found anew, not added to
    platform::findChangedTiles(before, after, tiles);
    return tiles;
}

std::vector<FrameRect> partsOf(const platform::ChangedTiles& tiles) {
    return {tiles.begin(), tiles.end()};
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
        EXPECT_EQ(partsOf(tilesAfter(c.pixels)), c.parts) << c.pixels.size() << " pixels";
    }
    EXPECT_EQ(tilesAfter({{0, 0}, {300, 470}}).bounds, (FrameRect{0, 0, 304, 472}));
    EXPECT_EQ(tilesAfter({}).bounds, FrameRect{});
    // Every other tile of every band changed: the most runs there can be.
    std::vector<std::pair<int, int>> everyOther;
    for (int y = 0; y < gfx::kHeight; y += 8)
        for (int x = 0; x < gfx::kWidth; x += 16) everyOther.push_back({x, y});
    const auto most = tilesAfter(everyOther);
    EXPECT_EQ(most.count, int(most.parts.size()));
    EXPECT_EQ(most.bounds, (FrameRect{0, 0, 632, 480}));
}

TEST(ChangedTiles, APaletteChangeChangesTheWholeFrame) {
    gfx::Surface before, after;
    after.palette.reg[3] = 63;
    platform::ChangedTiles tiles;
    platform::findChangedTiles(before, after, tiles);
    EXPECT_EQ(partsOf(tiles), std::vector<FrameRect>{gfx::kWholeFrame});
    EXPECT_EQ(tiles.bounds, gfx::kWholeFrame);
}

}  // namespace

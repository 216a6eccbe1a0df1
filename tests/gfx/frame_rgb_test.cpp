// Frames as the screen shows them: indices through the palette.
#include "gfx/frame_rgb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every entry carries a full alpha byte, FF. Index 6 breaks the pattern of the dark colours: its
// green is 55 rather than AA, which makes it brown instead of dark yellow.
TEST(FrameRgb, DefaultPaletteGivesTheSixteenStandardColours) {
    const auto table = gfx::paletteArgb(gfx::Palette{});
    const uint32_t expected[16] = {
        0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
        0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
        0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
    };
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(table[i], expected[i]) << "index " << i;
}

// Pixels nobody set hold index 0, so with register 0 at 63 they come out white, while index 4
// still gives its own red.
TEST(FrameRgb, RegisterZeroTurnsEveryBackgroundPixelAndRowsKeepThePitch) {
    gfx::Surface s;
    s.set(0, 0, 4);
    s.set(639, 479, 15);
    s.palette.reg[0] = 63;  // white background
    // Three entries of padding per row tell the pitch from the width: rows written back to back
    // would overwrite out[kWidth] and leave the last pixel's place at its filler.
    const std::size_t pitch = gfx::kWidth + 3;
    std::vector<uint32_t> out(pitch * gfx::kHeight, 0x12345678);
    gfx::surfaceToArgb(s, out.data(), pitch);
    EXPECT_EQ(out[0], 0xFFAA0000u);
    EXPECT_EQ(out[1], 0xFFFFFFFFu);
    EXPECT_EQ(out[(gfx::kHeight - 1) * pitch + gfx::kWidth - 1], 0xFFFFFFFFu);
    EXPECT_EQ(out[pitch + 5], 0xFFFFFFFFu);
    // The padding at the end of each row is left alone.
    EXPECT_EQ(out[gfx::kWidth], 0x12345678u);
}

TEST(FrameRgb, OnlyTheGivenAreaIsConvertedWhateverItsEdges) {
    gfx::Surface s;
    // Neighbouring pixels of row 3 get different indices, so a conversion shifted by one pixel
    // shows up.
    for (int x = 0; x < gfx::kWidth; ++x) s.set(x, 3, x & 15);
    const auto table = gfx::paletteArgb(s.palette);
    // The areas start on and off multiples of eight, and the last ends exactly at the right edge
    // (630 + 10 = 640).
    for (const gfx::FrameRect area : {gfx::FrameRect{5, 3, 1, 1}, gfx::FrameRect{7, 2, 10, 2},
                                      gfx::FrameRect{8, 3, 9, 1}, gfx::FrameRect{630, 3, 10, 1}}) {
        std::vector<uint32_t> out(gfx::kWidth * gfx::kHeight, 1);
        gfx::surfaceToPixels(s, area, table, out.data(), gfx::kWidth);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < gfx::kWidth; ++x) {
                const bool inside =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                const uint32_t expected = inside ? table[s.at(x, y)] : 1u;
                ASSERT_EQ(out[gfx::Surface::indexOf(x, y)], expected)
                    << "area at " << area.x << " width " << area.w << ", pixel " << x << "," << y;
            }
        }
    }
}

TEST(FrameRgb, ChangedAreaIsTheSmallestRectangleAroundTheChanges) {
    gfx::Surface before;
    EXPECT_FALSE(gfx::changedArea(before, before).has_value());

    struct Case {
        std::vector<std::pair<int, int>> pixels;
        gfx::FrameRect expected;
    };
    // The third case spans x 90 to 120 and y 20 to 30, both ends included, hence 31 by 11. In the
    // fourth the left edge comes from row 1 and the right edge from row 0.
    const Case cases[] = {
        {{{5, 7}}, {5, 7, 1, 1}},
        {{{0, 0}, {639, 479}}, gfx::kWholeFrame},
        {{{100, 20}, {90, 30}, {120, 25}}, {90, 20, 31, 11}},
        {{{639, 0}, {0, 1}}, {0, 0, 640, 2}},
    };
    for (const Case& c : cases) {
        gfx::Surface after = before;
        for (auto [x, y] : c.pixels) after.set(x, y, 9);
        const auto area = gfx::changedArea(before, after);
        ASSERT_TRUE(area.has_value());
        EXPECT_EQ(*area, c.expected)
            << c.pixels.size() << " pixels, first at x " << c.pixels[0].first;
    }
}

// No pixel index differs here, yet the same indices now show other colours, so comparing pixels
// alone would miss the change.
TEST(FrameRgb, APaletteChangeChangesTheWholeFrame) {
    gfx::Surface before, after;
    after.palette.reg[0] = 63;
    EXPECT_EQ(gfx::changedArea(before, after), gfx::kWholeFrame);
}

}  // namespace

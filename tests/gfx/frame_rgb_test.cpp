// Frames as the screen shows them: indices through the palette.
#include "gfx/frame_rgb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameRgb, DefaultPaletteGivesTheSixteenStandardColours) {
    const auto table = gfx::paletteArgb(gfx::Palette{});
    const uint32_t expected[16] = {
        0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
        0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
        0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
    };
    for (int i = 0; i < 16; ++i) EXPECT_EQ(table[i], expected[i]) << "index " << i;
}

TEST(FrameRgb, RegisterZeroTurnsEveryBackgroundPixelAndRowsKeepThePitch) {
    gfx::Surface s;
    s.set(0, 0, 4);
    s.set(639, 479, 15);
    s.palette.reg[0] = 63;  // white background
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

}  // namespace

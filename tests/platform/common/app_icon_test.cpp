// The icon at every size the desktop asks for is the same drawing: the
// 32-pixel design, with lines two pixels wide, scaled.
#include "platform/common/app_icon.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

TEST(AppIcon, ThePulseTrainAt32Pixels) {
    const auto icon = platform::appIcon(32);
    ASSERT_EQ(icon.size(), 32u * 32u);
    const auto at = [&](int x, int y) { return icon[std::size_t(y * 32 + x)]; };
    EXPECT_EQ(at(0, 0), kBlue);
    EXPECT_EQ(at(1, 22), kWhite);  // the first bit, low
    EXPECT_EQ(at(6, 23), kWhite);
    EXPECT_EQ(at(6, 21), kBlue);
    EXPECT_EQ(at(7, 9), kWhite);  // rising edge, two pixels wide
    EXPECT_EQ(at(8, 16), kWhite);
    EXPECT_EQ(at(9, 16), kBlue);
    EXPECT_EQ(at(18, 10), kWhite);  // second and third bit high
    EXPECT_EQ(at(19, 23), kWhite);  // falling edge into the fourth bit
    EXPECT_EQ(at(30, 9), kWhite);   // the last bit, high
    EXPECT_EQ(at(31, 9), kBlue);
    int white = 0;
    for (uint32_t p : icon) white += p == kWhite;
    EXPECT_EQ(white, 5 * 12 + 3 * (2 * 15 - 4));  // five bits, three edges
}

TEST(AppIcon, LargerSizesShowTheSameDrawing) {
    const auto design = platform::appIcon(32);
    for (int size : {48, 64, 128, 256}) {
        const auto icon = platform::appIcon(size);
        ASSERT_EQ(icon.size(), std::size_t(size) * std::size_t(size));
        int wrong = 0;
        for (int gy = 0; gy < 32; ++gy)
            for (int gx = 0; gx < 32; ++gx) {
                const int x = (2 * gx + 1) * size / 64, y = (2 * gy + 1) * size / 64;
                wrong += icon[std::size_t(y * size + x)] != design[std::size_t(gy * 32 + gx)];
            }
        EXPECT_EQ(wrong, 0) << size;
    }
}

}  // namespace

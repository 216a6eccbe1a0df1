#include "platform/common/view_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace {

using platform::Filter;
using platform::View;
using platform::ViewScaler;

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

struct Window {
    int w, h;
    std::vector<uint32_t> pixels;
    Window(int width, int height)
        : w(width), h(height), pixels(std::size_t(width) * std::size_t(height), 0x12345678) {}
    uint32_t at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    }
};

std::vector<uint32_t> frameOf(uint32_t (*colour)(int x, int y)) {
    std::vector<uint32_t> frame(gfx::kWidth * gfx::kHeight);
    for (int y = 0; y < gfx::kHeight; ++y)
        for (int x = 0; x < gfx::kWidth; ++x)
            frame[std::size_t(y * gfx::kWidth + x)] = colour(x, y);
    return frame;
}

Window paintWhole(const View& view, int w, int h, const std::vector<uint32_t>& frame) {
    Window window(w, h);
    ViewScaler(view).paint(frame.data(), gfx::kWidth, gfx::kWholeFrame, window.pixels.data(),
                           std::size_t(w));
    return window;
}

int red(uint32_t p) { return int(p >> 16 & 0xFF); }

// The views of the common screens that do not scale by whole numbers.
const View kFilled{{171, 0, 1024, 768}, 2, Filter::SharpFill};  // 1366 x 768
const View kShrunk{{100, 0, 600, 450}, 1, Filter::Smooth};      // 800 x 450
const View kPhone{{0, 276, 390, 292}, 1, Filter::Smooth};       // 390 x 844: up to 3 pixels a pixel

TEST(ViewScaler, NearestMakesBlocksAndLeavesTheBarsAlone) {
    const auto frame = frameOf([](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
    const Window window = paintWhole({{10, 5, 1280, 960}, 2, Filter::Nearest}, 1300, 970, frame);
    EXPECT_EQ(window.at(9, 5), 0x12345678u);
    EXPECT_EQ(window.at(10, 5), kBlack);
    EXPECT_EQ(window.at(11, 6), kBlack);
    EXPECT_EQ(window.at(12, 5), kWhite);
    EXPECT_EQ(window.at(10 + 1279, 5 + 959), kBlack);
    EXPECT_EQ(window.at(10 + 1280, 5), 0x12345678u);
}

// Lines one pixel wide, as the fonts draw them: each keeps its place and
// its colour at the middle of its block, none is doubled or lost.
TEST(ViewScaler, FilledViewKeepsEveryRowAndColumnAtItsPlace) {
    const auto rows = frameOf([](int, int y) { return y % 2 ? kWhite : kBlack; });
    const auto columns = frameOf([](int x, int) { return x % 2 ? kWhite : kBlack; });
    const Window byRows = paintWhole(kFilled, 1366, 768, rows);
    const Window byColumns = paintWhole(kFilled, 1366, 768, columns);
    const double f = 1024.0 / 640;
    for (int i = 0; i < gfx::kHeight; ++i) {
        const int middle = int((i + 0.5) * f);
        const int level = red(byRows.at(171 + 500, middle));
        EXPECT_TRUE(i % 2 ? level >= 204 : level <= 51) << "row " << i << ": " << level;
    }
    for (int i = 0; i < gfx::kWidth; ++i) {
        const int level = red(byColumns.at(171 + int((i + 0.5) * f), 300));
        EXPECT_TRUE(i % 2 ? level >= 204 : level <= 51) << "column " << i << ": " << level;
    }
    // Where a block covers a device pixel whole, that pixel is the colour itself.
    EXPECT_EQ(byRows.at(171, 0), kBlack);
    EXPECT_EQ(byRows.at(171, 2), kWhite);
}

// Averaging keeps the light of every pixel: a single white pixel anywhere
// shows, with its whole weight, in a shrunk view as in a filled one.
TEST(ViewScaler, AveragingLosesNoPixel) {
    for (const View& view : {kFilled, kShrunk, kPhone}) {
        for (const auto& [x, y] : {std::pair{0, 0}, {333, 241}, {639, 479}, {17, 2}}) {
            std::vector<uint32_t> frame(gfx::kWidth * gfx::kHeight, kBlack);
            frame[std::size_t(y * gfx::kWidth + x)] = kWhite;
            const Window window = paintWhole(view, 1366, 768, frame);
            long long light = 0;
            for (int oy = 0; oy < view.rect.h; ++oy)
                for (int ox = 0; ox < view.rect.w; ++ox)
                    light += red(window.at(view.rect.x + ox, view.rect.y + oy));
            const double expected = 255.0 * view.rect.w * view.rect.h / (640.0 * 480.0);
            EXPECT_NEAR(double(light), expected, 0.1 * expected + 4)
                << view << " pixel " << x << "," << y;
        }
    }
}

// A frame painted in parts (what changed) ends up as the frame painted whole.
TEST(ViewScaler, PartsPaintTheSameAsTheWhole) {
    const auto before = frameOf([](int x, int y) { return (x * 7 + y * 3) % 5 ? kWhite : kBlack; });
    auto after = before;
    const gfx::FrameRect changed{101, 37, 13, 9};
    for (int y = changed.y; y < changed.y + changed.h; ++y)
        for (int x = changed.x; x < changed.x + changed.w; ++x)
            after[std::size_t(y * gfx::kWidth + x)] = 0xFF00AA55;
    for (const View& view :
         {kFilled, kShrunk, kPhone, View{{3, 4, 1280, 960}, 2, Filter::Nearest}}) {
        Window window = paintWhole(view, 1366, 968, before);
        const platform::Rect painted = ViewScaler(view).paint(
            after.data(), gfx::kWidth, changed, window.pixels.data(), std::size_t(window.w));
        EXPECT_EQ(window.pixels, paintWhole(view, 1366, 968, after).pixels) << view;
        EXPECT_LT(painted.w * painted.h, view.rect.w * view.rect.h / 100) << view;
    }
}

}  // namespace

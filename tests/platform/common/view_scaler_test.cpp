#include "platform/common/view_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A frame of flat blocks with noise in a fifth of its pixels.
uint32_t blocksAndNoise(int x, int y) {
    static const uint32_t kColours[4] = {kBlack, 0xFF0000AAu, 0xFF55FF55u, kWhite};
    const uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
    if (h % 5 == 0) return 0xFF000000u | (h * 2654435761u >> 8);
    return kColours[(x / 37 + y / 23) % 4];
}

uint64_t hashOf(const std::vector<uint32_t>& pixels) {
    uint64_t h = 1469598103934665603u;  // FNV-1a over the bytes
    for (const uint32_t p : pixels) {
        for (int k = 0; k < 4; ++k) {
            h ^= p >> (8 * k) & 0xFFu;
            h *= 1099511628211u;
        }
    }
    return h;
}

// The scaler was made faster without moving a pixel: the views of the
// common screens, each filter, hash as they did before.
TEST(ViewScaler, PaintsTheCommonViewsAsBefore) {
    struct Case {
        int width, height;
        uint64_t hash;
    };
    const Case cases[] = {
        {780, 461, 0x5b08538afce96f76u},    // 614 x 460, smooth
        {800, 450, 0x86c3fd43f92cce04u},    // 600 x 450, smooth
        {390, 700, 0x6764f3c7e35fcef3u},    // 390 x 292, smooth
        {333, 250, 0xea4f81a8500da5f8u},    // 333 x 249, smooth
        {1366, 768, 0x5f544592bd3327feu},   // 1024 x 768, sharp fill
        {1366, 650, 0x579ed7048683d60cu},   // 866 x 649, sharp fill
        {1708, 960, 0x5c800ecc1cf9757bu},   // 1280 x 960, nearest
        {1170, 2532, 0x0acef76b0c88ec42u},  // 1170 x 877, sharp fill
        {1000, 700, 0xa69c2dc0fbacf9e8u},   // 933 x 699, sharp fill
        {2400, 1350, 0xddb2d8c59b64365du},  // 1800 x 1350, sharp fill
        {1920, 1080, 0xbf5b97b7e803abfbu},  // 1280 x 960, nearest
        {640, 480, 0xfaadbaa49487bd01u},    // 640 x 480, nearest
    };
    const auto frame = frameOf(blocksAndNoise);
    for (const Case& c : cases) {
        const View view = platform::viewOf(c.width, c.height);
        Window window(c.width, c.height);
        std::fill(window.pixels.begin(), window.pixels.end(), 0u);
        ViewScaler(view).paint(frame.data(), gfx::kWidth, gfx::kWholeFrame, window.pixels.data(),
                               std::size_t(c.width));
        EXPECT_EQ(hashOf(window.pixels), c.hash) << c.width << " x " << c.height << ": " << view;
    }
}

// In a view a small fraction of the surface's size a pixel averages many,
// and each channel stays between the darkest and the brightest of them.
TEST(ViewScaler, TinyViewsAverageWithinTheirPixels) {
    const auto frame = frameOf(blocksAndNoise);
    for (const auto& [w, h] : {std::pair{4, 3}, {13, 9}, {100, 75}, {209, 156}}) {
        const View view{{0, 0, w, h}, 1, Filter::Smooth};
        const Window window = paintWhole(view, w, h, frame);
        for (int oy = 0; oy < h; ++oy) {
            for (int ox = 0; ox < w; ++ox) {
                for (int c = 0; c < 32; c += 8) {
                    uint32_t low = 255, high = 0;
                    for (int y = oy * gfx::kHeight / h; y <= ((oy + 1) * gfx::kHeight - 1) / h;
                         ++y) {
                        for (int x = ox * gfx::kWidth / w; x <= ((ox + 1) * gfx::kWidth - 1) / w;
                             ++x) {
                            const uint32_t v = frame[std::size_t(y * gfx::kWidth + x)] >> c & 0xFFu;
                            low = std::min(low, v);
                            high = std::max(high, v);
                        }
                    }
                    const uint32_t v = window.at(ox, oy) >> c & 0xFFu;
                    ASSERT_TRUE(v >= low && v <= high) << view << " pixel " << ox << "," << oy
                                                       << " channel " << c / 8 << ": " << v;
                }
            }
        }
    }
}

}  // namespace

// paint on pictures whose regions wind about: combs, spirals, holes and
// stretches already in the fill colour, against a pixel-by-pixel fill.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

// Four-connected fill, one pixel at a time.
void referencePaint(gfx::Surface& s, int x, int y, int fill, int border) {
    if (s.at(x, y) == border) return;
    std::vector<bool> seen(s.pixels.size());
    std::vector<std::pair<int, int>> todo{{x, y}};
    seen[gfx::Surface::indexOf(x, y)] = true;
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        s.set(px, py, fill);
        for (const auto& [nx, ny] :
             {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
            if (!gfx::Surface::inside(nx, ny) || seen[gfx::Surface::indexOf(nx, ny)]) continue;
            if (s.at(nx, ny) == border) continue;
            seen[gfx::Surface::indexOf(nx, ny)] = true;
            todo.emplace_back(nx, ny);
        }
    }
}

struct Picture {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    Picture() { m.openSurface(); }
};

constexpr int kBorder = 4, kFill = 9;

TEST(FloodFill, WindingRegionsFillAsPixelByPixel) {
    uint32_t seed = 99;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int picture = 0; picture < 40; ++picture) {
        Picture p;
        // A comb open to alternate sides: the fill has to turn back up and
        // down between the teeth.
        for (int x = 20 + next(10); x < 620; x += 12 + next(8)) {
            const bool fromTop = (x / 7) % 2 == 0;
            p.m.line(x, fromTop ? 0 : 40 + next(100), x, fromTop ? 440 - next(100) : 479, kBorder);
        }
        // Lines in the border, the fill and other colours, some with gaps.
        for (int n = 0; n < 25; ++n) {
            const int colours[] = {kBorder, kFill, 2, 0};
            p.m.line(next(640), next(480), next(640), next(480), colours[next(4)],
                     gfx::LineKind::Plain, next(2) ? 0xFFFF : 0xFF0F);
        }
        p.m.circle(100 + next(440), 100 + next(280), 5 + next(90), kBorder);
        p.m.line(300, 200, 340, 240, kFill, gfx::LineKind::FilledBox);  // fill colour inside
        const int sx = next(640), sy = next(480);
        gfx::Surface want = p.m.surface();
        referencePaint(want, sx, sy, kFill, kBorder);
        p.m.paint(sx, sy, kFill, kBorder);
        ASSERT_EQ(p.m.surface().pixels, want.pixels) << "picture " << picture;
    }
}

TEST(FloodFill, StretchesInTheFillColourDoNotStopIt) {
    Picture p;
    p.m.line(10, 10, 200, 100, kBorder, gfx::LineKind::Box);
    p.m.line(11, 50, 199, 50, kFill);   // across the whole inside
    p.m.line(100, 11, 100, 99, kFill);  // and down through it
    p.m.paint(20, 20, kFill, kBorder);
    for (int y = 11; y < 100; ++y)
        for (int x = 11; x < 200; ++x) ASSERT_EQ(p.m.point(x, y), kFill) << x << ", " << y;
    EXPECT_EQ(p.m.point(5, 5), 0);
}

}  // namespace

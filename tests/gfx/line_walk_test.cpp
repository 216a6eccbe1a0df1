// The pixels of plain lines: pixel i of a line lies i steps along its major
// axis from the first point and round(i * minor / major), halves up, along
// the minor one; the style pattern counts from the first point, wherever
// the line enters the surface.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

struct Drawn {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    Drawn() { m.openSurface(); }
};

// FNV-1a of the whole surface.
uint64_t hashOf(const gfx::Surface& s) {
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t p : s.pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

// The rule itself, one pixel after another over the whole line.
void referenceLine(gfx::Surface& s, int x1, int y1, int x2, int y2, int colour, uint16_t style) {
    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    for (int64_t i = 0; i <= major; ++i) {
        if (((style >> (15 - (i & 15))) & 1) == 0) continue;
        const int64_t along = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
        const int64_t a = i, b = along;
        const int64_t x = x1 + (xMajor ? a : b) * (dx < 0 ? -1 : 1);
        const int64_t y = y1 + (xMajor ? b : a) * (dy < 0 ? -1 : 1);
        if (x >= 0 && x < gfx::kWidth && y >= 0 && y < gfx::kHeight)
            s.set(static_cast<int>(x), static_cast<int>(y), colour);
    }
}

TEST(LineWalk, LinesNearTheSurfaceSetThePixelsOfTheRule) {
    // Pseudo-random end points up to a few surfaces beyond every edge, in
    // every direction, with the patterns in use and an irregular one.
    uint32_t seed = 12345;
    const auto next = [&seed](int lo, int hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    const uint16_t styles[] = {0xFFFF, 0xAAAA, 0x1234};
    for (int n = 0; n < 600; ++n) {
        const int x1 = next(-1500, 2100), y1 = next(-1500, 2000);
        const int x2 = n % 3 == 0 ? x1 + next(-3, 3) : next(-1500, 2100);  // steep ones too
        const int y2 = n % 5 == 0 ? y1 + next(-3, 3) : next(-1500, 2000);  // and flat ones
        const uint16_t style = styles[n % 3];
        Drawn got;
        got.m.line(x1, y1, x2, y2, 7, gfx::LineKind::Plain, style);
        gfx::Surface want;
        referenceLine(want, x1, y1, x2, y2, 7, style);
        ASSERT_EQ(got.m.surface().pixels, want.pixels)
            << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ") style " << style;
    }
}

// Lines from far outside and steep ones, with the surface each one left:
// whatever way the walk is computed, it has to set exactly these pixels.
TEST(LineWalk, FarAndSteepLinesKeepTheirPixels) {
    struct Case {
        int x1, y1, x2, y2;
        uint16_t style;
        uint64_t hash;
    };
    constexpr int lo = -2147483647 - 1, hi = 2147483647;
    const Case cases[] = {
        {0, 0, 639, 479, 0xFFFF, 13671140244427061669u},
        {639, 0, 0, 479, 0xAAAA, 5160840715543902245u},
        {10, 0, 11, 479, 0xFFFF, 15525643446170477349u},
        {300, -1000, 310, 2000, 0xFFFF, 10759497019823713061u},
        {650, -10, 600, 490, 0xAAAA, 11150210986455451891u},
        {-50, 470, 700, 500, 0xFFFF, 1324137444514986185u},
        {-100, 50, 100, -50, 0xFFFF, 16703492364363473706u},
        {5000, 100, -5000, 300, 0x1234, 11420524501169908289u},
        {-1001, 3, 1000, 400, 0xAAAA, 15763499887864671781u},
        {lo, 0, hi, 479, 0xFFFF, 16157208419917871525u},
        {lo, lo, hi, hi, 0xFFFF, 17571610952536914949u},
        {hi, lo + 700, lo, hi, 0xAAAA, 12627894476310105496u},
        {100, lo, 101, hi, 0xFFFF, 14649173734715097893u},
        {639, 479, -1000000000, 17, 0xAAAA, 17114272143098220069u},
        {320, hi, 319, lo, 0x1234, 17821467144816083749u},
        {-2000000000, 240, 2000000000, 241, 0xFFFF, 14546818548200028581u},
        {-7, -3, 1234567, 987654, 0xFFFF, 17867651922551229742u},
        {5, 5, 5, 5, 0xFFFF, 6763413954768162752u},
        {-10, -10, -1, -50, 0xFFFF, 1544404854829998885u},
    };
    for (const Case& c : cases) {
        Drawn d;
        d.m.line(c.x1, c.y1, c.x2, c.y2, 15, gfx::LineKind::Plain, c.style);
        EXPECT_EQ(hashOf(d.m.surface()), c.hash)
            << "line (" << c.x1 << ", " << c.y1 << ") - (" << c.x2 << ", " << c.y2 << ")";
    }
}

}  // namespace

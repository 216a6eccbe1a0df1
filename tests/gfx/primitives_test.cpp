/*
 * Checks the drawing calls of gfx::Machine by their effect: a test draws on a newly opened surface
 * over a null platform and reads the result back through point(), surface() or the palette. The
 * surface holds colour indices and the palette turns an index into RGB, so a register change shows
 * without redrawing. Drawing also moves the last point, from which lineTo() and relative draw()
 * moves start, so the order of calls within a test matters. Earlier pixels stay, and shapes are
 * told apart by their colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

using gfx::LineKind;

class Primitives : public ::testing::Test {
protected:
    // Runs after the members are built, so m already exists when its surface is opened.
    Primitives() { m.openSurface(); }

    // Every pixel of the given colour.
    std::set<std::pair<int, int>> pixelsOf(int colour) const {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < gfx::kHeight; ++y)
            for (int x = 0; x < gfx::kWidth; ++x)
                if (m.surface().at(x, y) == colour) out.emplace(x, y);
        return out;
    }

    std::size_t countOf(int colour) const {
        return static_cast<std::size_t>(
            std::count(m.surface().pixels.begin(), m.surface().pixels.end(), colour));
    }

    // Declared before m: members are built in this order, and m takes the platform in its
    // constructor.
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
};

TEST_F(Primitives, BackgroundRegisterTurnsEveryBackgroundPixelAtOnce) {
    m.line(10, 10, 20, 20, 4, LineKind::FilledBox);
    m.setColour(15, 63);
    EXPECT_EQ(m.palette().rgbOfIndex(0), 0xFFFFFFu);
    EXPECT_EQ(m.palette().rgbOfIndex(m.surface().at(0, 0)), 0xFFFFFFu);
    EXPECT_EQ(m.palette().rgbOfIndex(m.surface().at(15, 15)), 0xAA0000u);
    m.setColour(15, 0);
    EXPECT_EQ(m.palette().rgbOfIndex(m.surface().at(0, 0)), 0x000000u);
    m.setColour(31, 64 + 7);  // foreground to 4 bits, background to 6 bits
    // 31 keeps its low four bits, 15; 71 loses the 64 and leaves 7 in register 0.
    EXPECT_EQ(m.foreground(), 15);
    EXPECT_EQ(m.palette().reg[0], 7);
}

TEST_F(Primitives, PaletteShowsTheStandardEgaColours) {
    const std::pair<int, uint32_t> cases[] = {{1, 0x0000AA}, {6, 0xAA5500},  {7, 0xAAAAAA},
                                              {8, 0x555555}, {12, 0xFF5555}, {15, 0xFFFFFF}};
    for (auto [index, rgb] : cases) EXPECT_EQ(m.palette().rgbOfIndex(index), rgb) << index;
}

TEST_F(Primitives, DottedLineSetsEveryOtherPixelFromTheFirst) {
    // 0xAAAA is binary 1010..., so even offsets from x 11 are set. The end, x 310, is offset 299
    // and stays blank, yet it becomes the last point.
    m.line(11, 125, 310, 125, 9, LineKind::Plain, 0xAAAA);
    std::set<std::pair<int, int>> expected;
    for (int x = 11; x <= 309; x += 2) expected.emplace(x, 125);
    EXPECT_EQ(pixelsOf(9), expected);
    EXPECT_EQ(m.lastX(), 310);
    EXPECT_EQ(m.lastY(), 125);
}

TEST_F(Primitives, ScreenSizedBoxIsTheOutermostFrame) {
    m.line(0, 0, 639, 479, 15, LineKind::Box);
    const auto frame = pixelsOf(15);
    // The two columns add only 478 pixels each, as the corners already belong to the rows: 2236 in
    // total.
    EXPECT_EQ(frame.size(), 2u * 640 + 2u * 478);
    for (auto [x, y] : frame) EXPECT_TRUE(x == 0 || x == 639 || y == 0 || y == 479);
}

TEST_F(Primitives, LinesIncludeBothEndsAndRunFromTheLastPoint) {
    m.line(5, 5, 8, 6, 2);
    // The exact y is 5.33 at x 6 and 5.67 at x 7, so the step to row 6 falls between them.
    EXPECT_EQ(pixelsOf(2), (std::set<std::pair<int, int>>{{5, 5}, {6, 5}, {7, 6}, {8, 6}}));
    m.lineTo(8, 9, 3);
    EXPECT_EQ(pixelsOf(3), (std::set<std::pair<int, int>>{{8, 6}, {8, 7}, {8, 8}, {8, 9}}));
}

TEST_F(Primitives, RealCoordinatesRoundHalvesToEven) {
    m.pset(2.5f, 3.5f, 5);
    EXPECT_EQ(m.point(2, 4), 5);
    EXPECT_EQ(m.lastX(), 2);
    EXPECT_EQ(m.lastY(), 4);
}

TEST_F(Primitives, FarAwayAndHugeArgumentsAreClippedOrIgnored) {
    m.line(-2000000000, 240, 2000000000, 240, 4);
    EXPECT_EQ(countOf(4), 640u);
    m.line(-5000, -5000, 5000, 5000, 6, LineKind::FilledBox);
    EXPECT_EQ(countOf(6), 640u * 480u);
    // Colour 1 has not been drawn before, so a single stray pixel from these four calls would
    // show.
    m.circle(100, 100, -5, 1);
    m.circle(100, 100, 2000000000, 1);
    m.pset(-1, 700, 1);
    m.paint(-3, 9999, 1, 2);
    EXPECT_TRUE(pixelsOf(1).empty());
}

TEST_F(Primitives, FilledBoxesBesideTheSurfaceDrawNothing) {
    const int boxes[][4] = {{700, 100, 710, 110}, {-20, 100, -10, 110}, {100, -30, 110, -20},
                            {100, 500, 110, 520}, {-9, -9, -1, -1},     {640, 480, 2000, 2000}};
    for (const auto& b : boxes) {
        m.line(b[0], b[1], b[2], b[3], 15, LineKind::FilledBox);
        // The last point takes the corner as given, unclipped, even though nothing is visible.
        EXPECT_EQ(m.lastX(), b[2]);
        EXPECT_EQ(m.lastY(), b[3]);
    }
    EXPECT_TRUE(pixelsOf(15).empty());
}

// Coordinates saturate to the int range; lines and circles between such
// points draw exactly their visible part.
TEST_F(Primitives, LinesAndCirclesFromTheEndsOfTheIntRangeDrawTheirVisiblePart) {
    m.line(-2147483648.0, -2147483648.0, 1e6, 1e6, 15);  // the diagonal through (0, 0)
    std::set<std::pair<int, int>> diagonal;
    for (int i = 0; i < gfx::kHeight; ++i) diagonal.emplace(i, i);
    EXPECT_EQ(pixelsOf(15), diagonal);

    // Saturated, the line runs from (-2147483648, 0) to (2147483647, 2147483647) and is about 2^30
    // rows down when it reaches x 0.
    m.line(-1e12, 0, 1e12, 1e12, 3);  // passes far below the surface
    // Both corners lie on row 100, so the box shrinks to one row of 640 pixels and leaves the last
    // point at the smallest int.
    m.line(2147483647.0, 100, -2147483648.0, 100, 3, LineKind::Box);
    m.draw("BM-5,+0R10");                 // from the far last point
    EXPECT_EQ(pixelsOf(3).size(), 640u);  // the box's top edge only
    m.circle(2147483647.0, 240, 100, 4);
    m.circle(-2147483648.0, -2147483648.0, 100000, 4);
    EXPECT_TRUE(pixelsOf(4).empty());
    m.circle(-99990, 240, 100000, 5);  // centre far left, right edge on the surface
    // The rightmost column is -99990 + 100000 = 10.
    EXPECT_EQ(m.point(10, 240), 5);
}

TEST_F(Primitives, CircleIsSymmetricAndArcsRunCounterClockwise) {
    m.circle(100, 100, 10, 4);
    EXPECT_EQ(m.point(110, 100), 4);
    EXPECT_EQ(m.point(90, 100), 4);
    EXPECT_EQ(m.point(100, 90), 4);
    EXPECT_EQ(m.point(100, 110), 4);
    // Upper half on the screen: from 0 to pi.
    m.circle(300, 100, 10, 5, 0.0f, 3.1415927f);
    // Angles grow counter-clockwise from the right while y grows downwards, so the arc passes y 90
    // and misses y 110.
    EXPECT_EQ(m.point(300, 90), 5);
    EXPECT_NE(m.point(300, 110), 5);
    EXPECT_EQ(m.lastX(), 300);
}

TEST_F(Primitives, PaintFillsTheInsideOfItsBorderOverOtherColours) {
    m.line(10, 10, 50, 40, 4, LineKind::Box);
    m.line(20, 20, 30, 25, 2, LineKind::FilledBox);
    m.pset(200, 200, 7);
    m.paint(15, 15, 9, 4);
    // Columns 11 to 49 and rows 11 to 39 lie inside. Only colour 4 stops the fill, so colour 2 is
    // painted over.
    EXPECT_EQ(pixelsOf(9).size(), 39u * 29u);  // the whole inside, the green box too
    EXPECT_EQ(m.point(10, 10), 4);
    EXPECT_EQ(m.point(200, 200), 7);
    EXPECT_EQ(m.point(5, 5), 0);
    m.paint(10, 20, 1, 4);  // seeded on the border: nothing
    EXPECT_TRUE(pixelsOf(1).empty());
}

TEST_F(Primitives, PaintWithoutBorderStopsAtTheScreenEdge) {
    m.paint(3, 3, 6, 4);
    EXPECT_EQ(countOf(6), 640u * 480u);
}

TEST_F(Primitives, CellTextPaintsWholeCellsAndMovesTheCursor) {
    m.line(0, 0, 639, 479, 3, LineKind::FilledBox);
    m.setColour(14);
    m.locate(2, 3);
    m.printText("ab");
    EXPECT_EQ(m.cursorRow(), 2);
    EXPECT_EQ(m.cursorCol(), 5);
    // Cells are 8 by 16 pixels: row 2, columns 3 and 4 cover x and y 16 to 31. The old colour 3
    // must vanish there and survive at x 15.
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x) EXPECT_TRUE(m.point(x, y) == 0 || m.point(x, y) == 14);
    EXPECT_EQ(m.point(15, 16), 3);
    m.printText("", true);
    EXPECT_EQ(m.cursorRow(), 3);
    EXPECT_EQ(m.cursorCol(), 1);
    // A row has 80 cells: "x" and "y" fill the last two, "z" lands in row 2, column 1.
    m.locate(1, 79);
    m.printText("xyz");  // runs on into the next row
    EXPECT_EQ(m.cursorRow(), 2);
    EXPECT_EQ(m.cursorCol(), 2);
}

TEST_F(Primitives, RandomIsTheSeededCongruentialSequence) {
    uint32_t seed = 0;
    for (int i = 0; i < 1000; ++i) {
        // uint32_t wraps modulo 2^32, which is the generator's modulus; the first seed is 1.
        seed = seed * 134775813u + 1u;
        const float r = m.random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // A float keeps about 24 of the seed's 32 bits, hence the tolerance.
        ASSERT_NEAR(r, seed / 4294967296.0, 1e-6);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "gfx/figure.h"
#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class FigureStrings : public ::testing::Test {
protected:
    FigureStrings() { m.openSurface(); }

    Pixels pixelsOf(int colour) const {
        Pixels out;
        for (int y = 0; y < gfx::kHeight; ++y)
            for (int x = 0; x < gfx::kWidth; ++x)
                if (m.surface().at(x, y) == colour) out.emplace(x, y);
        return out;
    }

    std::pair<int, int> pen() const { return {m.lastX(), m.lastY()}; }

    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
};

// The pixels of an axis-parallel segment, both ends included.
Pixels segment(int x1, int y1, int x2, int y2) {
    Pixels out;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) out.emplace(x, y);
    return out;
}

Pixels operator+(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST_F(FigureStrings, TickDrawsUpwardAndReturnsThePen) {
    m.draw("BM80,258");
    EXPECT_TRUE(pixelsOf(15).empty());
    m.draw("NU7");
    EXPECT_EQ(pixelsOf(15), segment(80, 251, 80, 258));
    EXPECT_EQ(pen(), std::pair(80, 258));
}

TEST_F(FigureStrings, RotatedRayAfterTheTick) {
    m.draw("BM80,258");
    m.draw("BD14BL54TA125NR7TA0");
    EXPECT_EQ(pen(), std::pair(26, 272));
    EXPECT_EQ(m.penAngle(), 0);
    const Pixels drawn = pixelsOf(15);
    EXPECT_TRUE(drawn.contains({26, 272}));
    EXPECT_TRUE(drawn.contains({22, 266}));
    for (auto [x, y] : drawn) {  // only the ray, nothing of the blind moves
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_GE(x, 22);
        EXPECT_LE(x, 26);
        EXPECT_GE(y, 266);
        EXPECT_LE(y, 272);
    }
}

TEST_F(FigureStrings, PulseIsTwentyWideAndEndsFortyToTheRight) {
    m.setLastPoint(100, 200);
    m.draw("U9R20D9R20");
    EXPECT_EQ(pixelsOf(15), segment(100, 191, 100, 200) + segment(100, 191, 120, 191) +
                                segment(120, 191, 120, 200) + segment(120, 200, 140, 200));
    EXPECT_EQ(pen(), std::pair(140, 200));
}

TEST_F(FigureStrings, ColourCommandAloneDrawsNothingAndColoursLaterStrings) {
    m.setLastPoint(10, 10);
    m.draw(gfx::fig::colour(20));  // reduced to 4
    EXPECT_EQ(m.penColour(), 4);
    EXPECT_EQ(pen(), std::pair(10, 10));
    EXPECT_EQ(pixelsOf(0).size(), std::size_t(gfx::kWidth * gfx::kHeight));

    m.setColour(2);  // the pen colour is not the foreground colour
    m.draw("C");     // no number: nothing changes
    m.draw("R3");
    EXPECT_EQ(pixelsOf(4), segment(10, 10, 13, 10));
}

TEST_F(FigureStrings, RotationAndColourLastAcrossStrings) {
    m.setLastPoint(50, 50);
    m.draw("TA90C9");
    m.draw("R5");
    EXPECT_EQ(pen(), std::pair(50, 45));
    EXPECT_EQ(pixelsOf(9), segment(50, 45, 50, 50));
    m.openSurface();  // a new surface starts with colour 15 and no rotation
    EXPECT_EQ(m.penColour(), 15);
    EXPECT_EQ(m.penAngle(), 0);
}

// From (100, 100) on a fresh surface: where the pen stands afterwards and
// the rotation angle then in force.
struct PenCase {
    const char* figure;
    int x, y;
    int angle = 0;
};

const PenCase kPenCases[] = {
    {"U5", 100, 95},
    {"D", 100, 101},  // no length: one pixel
    {"L3", 97, 100},
    {"R", 101, 100},
    {"E2", 102, 98},
    {"F2", 102, 102},
    {"G2", 98, 102},
    {"H2", 98, 98},
    {"u5r3", 103, 95},
    {" U 5 ; R 3 ;", 103, 95},
    {"M10,20", 10, 20},
    {"M+5,-3", 105, 97},
    {"M-5,+7", 95, 107},
    {"M5,-3", 5, -3},  // only a sign before x makes the move relative
    {"BR5", 105, 100},
    {"NR5", 100, 100},
    {"NBR5R1", 101, 100},
    {"TA90R5", 100, 95, 90},
    {"TA90U5", 95, 100, 90},
    {"TA180R5", 95, 100, 180},
    {"TA-90R5", 100, 105, -90},
    {"TA360R5", 105, 100, 360},
    {"TA45E1", 100, 99, 45},   // up-right turned to straight up, 1.41 long
    {"TA60R7", 104, 94, 60},   // 3.5 rounds to the even 4
    {"TA120R7", 96, 94, 120},  // -3.5 to -4
    {"TA125R7", 96, 94, 125},
    {"TA400R5", 105, 100, 0},         // out of range: ignored
    {"TA90TAR5", 100, 95, 90},        // TA without an angle: ignored
    {"X5R3", 103, 100},               // unknown command skipped with its argument
    {"M10R3", 103, 100},              // M without comma skipped
    {"M10,R3", 103, 100},             // M without y skipped
    {"3,4R2", 102, 100},              // stray digits and commas
    {"R999999999999", 1000000, 100},  // twelve digits: clamped
    {"L999999999999L999999999999", -1000000, 100},
};

TEST(FigureStringCommands, PenPositionAndAngleAfterEachString) {
    for (const PenCase& c : kPenCases) {
        testing_support::NullPlatform platform;
        gfx::Machine m{platform};
        m.openSurface();
        m.setLastPoint(100, 100);
        m.draw(c.figure);
        EXPECT_EQ(std::pair(m.lastX(), m.lastY()), std::pair(c.x, c.y)) << c.figure;
        EXPECT_EQ(m.penAngle(), c.angle) << c.figure;
    }
}

TEST_F(FigureStrings, DiagonalMovesDrawTheDiagonal) {
    m.setLastPoint(10, 10);
    m.draw("F3");
    EXPECT_EQ(pixelsOf(15), (Pixels{{10, 10}, {11, 11}, {12, 12}, {13, 13}}));
}

TEST_F(FigureStrings, LongMoveIsClippedAtTheEdge) {
    m.setLastPoint(600, 5);
    m.draw("R999999999999");
    EXPECT_EQ(pixelsOf(15), segment(600, 5, 639, 5));
}

TEST(FigureComposition, ComposedStringsAreOrdinaryFigures) {
    EXPECT_EQ(gfx::fig::colour(14), "C14");
    EXPECT_EQ(gfx::fig::moveTo(550, 349), "BM550,349");
    EXPECT_EQ(gfx::fig::moveTo(12.5f, 3.5f), "BM12,4");  // halves to even
}

TEST_F(FigureStrings, MoveToANegativeXStaysAbsolute) {
    m.setLastPoint(300, 300);
    m.draw(gfx::fig::moveTo(-5, 10) + "R10");
    EXPECT_EQ(pen(), std::pair(5, 10));
    EXPECT_EQ(pixelsOf(15), segment(0, 10, 5, 10));
}

// Random strings of the command letters, numbers (some far too long),
// signs, commas and filler: every call returns quickly, the pen stays in
// its bounds and the surface holds only the colours drawn.
TEST(FigureStringFuzz, RandomStringsAreHarmless) {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    m.openSurface();
    std::mt19937 rng(20261222);
    const std::string alphabet = "UDLREFGHMBNTACudlrmbntac+-,; XPS=";
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 20000; ++round) {
        std::string s;
        const int length = pick(24);
        for (int i = 0; i < length; ++i) {
            if (pick(3) == 0) {
                const int digits = pick(8) == 0 ? 12 + pick(8) : 1 + pick(3);
                for (int d = 0; d < digits; ++d) s += char('0' + pick(10));
            } else {
                s += alphabet[static_cast<std::size_t>(pick(int(alphabet.size())))];
            }
        }
        m.draw(s);
        ASSERT_LE(std::abs(m.lastX()), 1000000) << s;
        ASSERT_LE(std::abs(m.lastY()), 1000000) << s;
        ASSERT_LE(std::abs(m.penAngle()), 360) << s;
        ASSERT_GE(m.penColour(), 0) << s;
        ASSERT_LE(m.penColour(), 15) << s;
        if (round % 100 == 0) m.setLastPoint(pick(640), pick(480));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 10.0);  // generous for sanitizer builds; a few ms normally
    for (uint8_t p : m.surface().pixels) ASSERT_LT(p, 16);
}

}  // namespace

/*
 * Checks the pulse figures of the values -15 to 15 both as strings and as drawn lines. The string
 * tests hold codeWordFigure against the general pulse rule and against written examples. The
 * drawing tests start the pen at (100, 300), call drawCodeWord and read back the pen's position or
 * the pixels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "screens/code_word.h"
#include "screens/pulse_figure.h"
#include "tests/support/null_platform.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class CodeWords : public ::testing::Test {
protected:
    CodeWords() {
        m.openSurface();
        m.setLastPoint(100, 300);
    }

    // Colour 0 counts as not drawn, so a figure drawn in it would go unnoticed.
    Pixels drawnPixels() const {
        Pixels out;
        for (int y = 0; y < gfx::kHeight; ++y)
            for (int x = 0; x < gfx::kWidth; ++x)
                if (m.surface().at(x, y) != 0) out.emplace(x, y);
        return out;
    }

    // Must stay above m: members are built in the order of declaration, and m is built from the
    // platform.
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
};

TEST(CodeWordFigures, FollowThePulseRuleExceptZero) {
    for (int v = -15; v <= 15; ++v) {
        // The mask gives the five-bit two's complement: -3 becomes 11101, three ones as R12, a
        // zero as R4, a one as R4, then the tail R2. Zero is one pixel shorter than the usual 5 *
        // 4 + 2 = 22.
        const std::string byRule =
            v == 0 ? "R21" : screens::pulseFigure(unsigned(v) & 31u, 5, screens::kCodeWordPulse);
        EXPECT_EQ(screens::codeWordFigure(v), byRule) << v;
    }
}

TEST(CodeWordFigures, Examples) {
    const std::pair<int, const char*> examples[] = {
        {1, "R16U40R4D40R2"},
        {2, "R12U40R4D40R6"},
        {5, "R8U40R4D40R4U40R4D40R2"},
        {15, "R4U40R16D40R2"},
        {-1, "U40R20D40R2"},
        {-2, "U40R16D40R6"},
        {-3, "U40R12D40R4U40R4D40R2"},
        {-15, "U40R4D40R12U40R4D40R2"},
        {0, "R21"},
    };
    for (auto [v, figure] : examples) EXPECT_EQ(screens::codeWordFigure(v), figure) << v;
}

TEST_F(CodeWords, EveryFrameEndsOnTheBaseLineTwentyTwoToTheRight) {
    for (int v = -15; v <= 15; ++v) {
        m.setLastPoint(100, 300);
        screens::drawCodeWord(m, v);
        EXPECT_EQ(m.lastX(), v == 0 ? 121 : 122) << v;
        EXPECT_EQ(m.lastY(), 300) << v;
    }
}

// The pen is not set back between the values, since a refused value must leave it where it was.
// -16 is refused too, although five bits could hold it.
TEST_F(CodeWords, ValuesOutsideTheRangeDrawNothing) {
    for (int v : {16, -16, 1000, -1000}) {
        EXPECT_TRUE(screens::codeWordFigure(v).empty()) << v;
        screens::drawCodeWord(m, v);
        EXPECT_EQ(std::pair(m.lastX(), m.lastY()), std::pair(100, 300)) << v;
    }
    EXPECT_TRUE(drawnPixels().empty());
}

TEST_F(CodeWords, MinusOneIsOneWidePulse) {
    m.draw("C14");
    screens::drawCodeWord(m, -1);
    Pixels expected;
    for (int y = 260; y <= 300; ++y) expected.insert({{100, y}, {120, y}});
    for (int x = 100; x <= 120; ++x) expected.emplace(x, 260);
    for (int x = 120; x <= 122; ++x) expected.emplace(x, 300);
    EXPECT_EQ(drawnPixels(), expected);
    // The pixel set tells only drawn from not drawn, so the colour needs a check of its own.
    EXPECT_EQ(m.surface().at(110, 260), 14);
}

}  // namespace

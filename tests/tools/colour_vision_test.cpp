// The colour science behind the scheme for every pupil, checked against
// values published with its formulas.
#include "tools/colour_vision/colour_vision.h"

#include <gtest/gtest.h>

namespace {

using namespace colour_vision;

// Sharma, Wu and Dalal (2005), Table 1: pairs 1, 7, 13, 17, 18 and 25. They
// cover the hue's wrap-around, a neutral colour and the rotation term.
TEST(ColourVision, Ciede2000GivesThePublishedTestPairs) {
    const struct {
        Lab first, second;
        double difference;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& p : pairs) {
        EXPECT_NEAR(ciede2000(p.first, p.second), p.difference, 5e-5) << p.difference;
        EXPECT_NEAR(ciede2000(p.second, p.first), p.difference, 5e-5) << p.difference;
    }
}

// WCAG 2.x: black on white is 21:1; #767676 is the lightest grey that reaches
// 4.5:1 on white, #777777 just misses it.
TEST(ColourVision, ContrastFollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(contrastRatio(0x000000, 0xFFFFFF), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(0xFFFFFF, 0x000000), 21);
    EXPECT_NEAR(relativeLuminance(0xFF0000), 0.2126, 1e-12);
    EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.005);
    EXPECT_LT(contrastRatio(0x777777, 0xFFFFFF), 4.5);
}

// The dichromat matrices leave white and greys alone (each row sums to 1) and
// merge red and green for protanopes and deuteranopes, not for tritanopes:
// the pair of lesson 7's D/A picture in scheme c, green (0,170,0) against
// light red (255,85,85).
TEST(ColourVision, DichromatsLoseTheRedGreenDifference) {
    for (Vision v : kVisions) {
        const LinearRgb grey = simulate(v, linearOf(0x555555));
        EXPECT_NEAR(grey.r, linearOfChannel(0x55), 1e-5) << nameOf(v);
        EXPECT_NEAR(grey.g, linearOfChannel(0x55), 1e-5) << nameOf(v);
        EXPECT_NEAR(grey.b, linearOfChannel(0x55), 1e-5) << nameOf(v);
    }
    const struct {
        Vision vision;
        double difference;
    } cases[] = {
        {Vision::Normal, 75.7},
        {Vision::Protanopia, 18.2},
        {Vision::Deuteranopia, 6.7},
        {Vision::Tritanopia, 69.7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(differenceUnder(c.vision, 0x00AA00, 0xFF5555), c.difference, 0.05)
            << nameOf(c.vision);
    const WorstDifference worst = worstDifference(0x00AA00, 0xFF5555);
    EXPECT_EQ(worst.vision, Vision::Deuteranopia);
    EXPECT_NEAR(worst.difference, 6.7, 0.05);
}

}  // namespace

// The pieces of the lesson-7 diagrams drawn on their own: pulses, the
// staircase and the spectrum sketches in the single-coloured schemes.
#include <gtest/gtest.h>

#include "lessons/lesson7/band_sketches.h"
#include "lessons/lesson7/quantisation_diagram.h"
#include "lessons/lesson7/sampling_diagram.h"
#include "tests/lessons/lesson7_fixture.h"

namespace lesson7 {
namespace {

TEST(Lesson7Drawing, PulseLevelsAreRoundedDown) {
    struct Case {
        float v;
        int level;
    };
    for (const Case& c : {Case{-0.4f, 244}, Case{0.4f, 245}, Case{0.0f, 245}, Case{-1.0f, 244},
                          Case{-29.5f, 215}, Case{29.9f, 274}})
        EXPECT_EQ(pulseLevel(c.v), c.level) << c.v;
}

TEST(Lesson7Drawing, APulseRunsFromTheZeroLineToItsLevelBothIncluded) {
    struct Case {
        float v;
        int top, bottom;
    };
    for (const Case& c : {Case{-0.4f, 244, 245}, Case{0.4f, 245, 245}, Case{3.7f, 245, 248},
                          Case{-12.2f, 232, 245}}) {
        const auto r = drawn('c', [&](screens::App& app) { drawSamplingPulse(app, 100, c.v); });
        for (int y = 200; y <= 290; ++y) {
            const bool inPulse = y >= c.top && y <= c.bottom;
            EXPECT_EQ(r.surface.at(100, y) == kLightBlue, inPulse) << "v " << c.v << " y " << y;
        }
    }
}

TEST(Lesson7Drawing, OneStairEveryStepWidthUpToT160) {
    struct Case {
        int width;
        std::size_t stairs;
        float lastX;
    };
    for (const Case& c : {Case{10, 17, 630}, Case{3, 54, 629}, Case{16, 11, 630}}) {
        SCOPED_TRACE("step width " + std::to_string(c.width));
        const std::vector<Stair> stairs = staircase(static_cast<float>(c.width));
        ASSERT_EQ(stairs.size(), c.stairs) << c.width;
        EXPECT_EQ(stairs.front().x, 470);
        EXPECT_EQ(stairs.back().x, c.lastX);
        EXPECT_EQ(stairs.front().level, 185);
        for (std::size_t i = 1; i < stairs.size(); ++i)
            EXPECT_EQ(stairs[i].level, stairs[i - 1].next) << "jump before stair " << i;
    }
}

TEST(Lesson7Drawing, StaircaseAtTwoWidths) {
    for (int width : {10, 3}) {
        SCOPED_TRACE("step width " + std::to_string(width));
        const auto r = drawn('c', [&](screens::App& app) {
            drawQuantisationDiagram(app, Settings{.stepWidth = static_cast<float>(width)});
        });
        expectStairs(r.surface, width);
        // The pointer ends on the green curve, half a stair to the right.
        EXPECT_EQ(pointerEndX(r.surface), width == 10 ? 572 : 568);
        // The frame's right edge is drawn again over the stairs.
        for (int y = 50; y <= 270; ++y) ASSERT_EQ(r.surface.at(639, y), kWhite) << y;
    }
}

TEST(Lesson7Drawing, SpectrumFillsTellTheBandsApartInEveryScheme) {
    struct Point {
        int x, y;
    };
    // The band samples lie below the labels "uSB" and "oSB" (y 413 to 420).
    const Point nf{492, 405}, lower{550, 421}, upper{590, 421}, overlap{530, 415};
    const Point aboveBands{505, 400}, outside{480, 410};
    for (char key : {'c', 's', 'w'}) {
        const screens::ColourScheme c = scheme(key);
        const auto r = drawn(key, [](screens::App& app) { drawSpectrumSketches(app); });
        const auto rgb = [&r](Point p) {
            return r.surface.palette.rgbOfIndex(r.surface.at(p.x, p.y));
        };
        EXPECT_EQ(r.surface.at(nf.x, nf.y), c.colX19 & 15) << key;
        EXPECT_EQ(r.surface.at(lower.x, lower.y), c.colX18 & 15) << key;
        EXPECT_EQ(r.surface.at(upper.x, upper.y), c.colX20 & 15) << key;
        EXPECT_EQ(r.surface.at(overlap.x, overlap.y), c.colX21 & 15) << key;
        // The overlap stands out from both bands it belongs to.
        EXPECT_NE(rgb(overlap), rgb(nf)) << key;
        EXPECT_NE(rgb(overlap), rgb(lower)) << key;
        // No fill runs out of its outline.
        EXPECT_EQ(r.surface.at(aboveBands.x, aboveBands.y), 0) << key;
        EXPECT_EQ(r.surface.at(outside.x, outside.y), 0) << key;
        // The outlines between the bands stay.
        for (Point p : {Point{515, 403}, Point{555, 409}, Point{600, 409}, Point{565, 445}})
            EXPECT_EQ(r.surface.at(p.x, p.y), c.colWhite & 15) << key << " " << p.x;
    }
}

// The output after the D/A converter runs beside the original signal, half a
// stair behind it. Where the scheme asks for a second cue it is dashed, so
// that the two sines are told apart without their colours; elsewhere it is
// drawn whole.
TEST(Lesson7Drawing, TheDaOutputIsDashedOnlyWhereTheSchemeAsksForIt) {
    const auto columnsWithCurve = [](char key) {
        const screens::ColourScheme c = scheme(key);
        const auto r = drawn(key, [](screens::App& app) { drawQuantisationDiagram(app, {}); });
        int columns = 0;
        for (int x = 475; x <= 630; ++x)  // the upper half wave, above the labels
            for (int y = 130; y < 185; ++y)
                if (r.surface.at(x, y) == (c.colGreen & 15)) {
                    ++columns;
                    break;
                }
        return columns;
    };
    const int whole = columnsWithCurve('c');
    const int dashed = columnsWithCurve('b');
    EXPECT_GT(whole, 60);
    EXPECT_LT(dashed, whole * 3 / 4);  // three pixels of five
    EXPECT_GT(dashed, whole / 2);
}

}  // namespace
}  // namespace lesson7

/*
 * Checks with exact numbers how the 640 x 480 surface is laid into a window measured in device
 * pixels. viewOf turns a window size into a rectangle, a factor and a filter, and windowSizeFor
 * goes the other way, from the free room to a window size. surfacePointOf takes a window point
 * back through such a rectangle. The tables hold literal results, so a change in rounding or in
 * the choice of filter shows up as a failing row.
 */
#include "platform/common/viewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Filter;
using platform::Fit;
using platform::View;

// The screens schools have, at the device pixel ratios browsers and
// desktops use; the window is the whole screen in device pixels.
TEST(Viewport, FillsTheCommonScreensSharply) {
    struct Case {
        int w, h;
        double ratio;
        View expected;
    };
    // A whole factor wins when it gives up little: 1920 x 1200 could be filled at 2.5 and takes 2,
    // while 2400 x 1350 could be filled at 2.81 and is not cut down to 2. Sizes round down: 1280 x
    // 800 gives 800 * 4 / 3 = 1066 wide and 1066 * 3 / 4 = 799 high. Half of what is left over
    // becomes the offset, (1280 - 1066) / 2 = 107. With SharpFill the factor is the scale rounded
    // up, so 1.6 is listed as 2.
    const Case cases[] = {
        {1920, 1080, 1, {{320, 60, 1280, 960}, 2, Filter::Nearest}},
        {1920, 1080, 1.25, {{300, 0, 1800, 1350}, 3, Filter::SharpFill}},
        {1920, 1080, 1.5, {{480, 90, 1920, 1440}, 3, Filter::Nearest}},
        {1920, 1080, 2, {{640, 120, 2560, 1920}, 4, Filter::Nearest}},
        {1366, 768, 1, {{171, 0, 1024, 768}, 2, Filter::SharpFill}},
        {1366, 768, 1.25, {{213, 0, 1280, 960}, 2, Filter::Nearest}},
        {1366, 768, 1.5, {{384, 96, 1280, 960}, 2, Filter::Nearest}},
        {1366, 768, 2, {{406, 48, 1920, 1440}, 3, Filter::Nearest}},
        {1280, 800, 1, {{107, 0, 1066, 799}, 2, Filter::SharpFill}},
        {1280, 800, 1.25, {{160, 20, 1280, 960}, 2, Filter::Nearest}},
        {1280, 800, 1.5, {{320, 120, 1280, 960}, 2, Filter::Nearest}},
        {1280, 800, 2, {{320, 80, 1920, 1440}, 3, Filter::Nearest}},
        {1024, 768, 1, {{0, 0, 1024, 768}, 2, Filter::SharpFill}},
        {1024, 768, 1.25, {{0, 0, 1280, 960}, 2, Filter::Nearest}},
        {1024, 768, 1.5, {{128, 96, 1280, 960}, 2, Filter::Nearest}},
        {1024, 768, 2, {{64, 48, 1920, 1440}, 3, Filter::Nearest}},
        {2560, 1440, 1, {{320, 0, 1920, 1440}, 3, Filter::Nearest}},
        {2560, 1440, 1.25, {{640, 180, 1920, 1440}, 3, Filter::Nearest}},
        {2560, 1440, 1.5, {{640, 120, 2560, 1920}, 4, Filter::Nearest}},
        {2560, 1440, 2, {{640, 0, 3840, 2880}, 6, Filter::Nearest}},
        // Lower than the surface: shrunk by averaging, never by leaving rows out.
        {800, 450, 1, {{100, 0, 600, 450}, 1, Filter::Smooth}},
        {800, 450, 1.25, {{180, 41, 640, 480}, 1, Filter::Nearest}},
        {800, 450, 1.5, {{150, 0, 900, 675}, 2, Filter::SharpFill}},
        {800, 450, 2, {{200, 0, 1200, 900}, 2, Filter::SharpFill}},
        // A phone upright: the width decides.
        {390, 844, 1, {{0, 276, 390, 292}, 1, Filter::Smooth}},
        {390, 844, 1.25, {{0, 345, 487, 365}, 1, Filter::Smooth}},
        {390, 844, 1.5, {{0, 414, 585, 438}, 1, Filter::Smooth}},
        {390, 844, 2, {{70, 604, 640, 480}, 1, Filter::Nearest}},
    };
    for (const Case& c : cases) {
        // A part of a device pixel is dropped: 390 at 1.25 is 487.5 and becomes 487.
        const int w = static_cast<int>(std::floor(c.w * c.ratio));
        const int h = static_cast<int>(std::floor(c.h * c.ratio));
        EXPECT_EQ(platform::viewOf(w, h), c.expected) << c.w << "x" << c.h << " at " << c.ratio;
    }
}

TEST(Viewport, WholeNumberFitKeepsWholeNumbersAndShrinksSmoothly) {
    EXPECT_EQ(platform::viewOf(1366, 768, Fit::WholeNumber),
              (View{{363, 144, 640, 480}, 1, Filter::Nearest}));
    // Even this fit goes below factor 1 when the surface has no room: 400 rows allow 533 columns,
    // which give 399 rows.
    EXPECT_EQ(platform::viewOf(600, 400, Fit::WholeNumber),
              (View{{33, 0, 533, 399}, 1, Filter::Smooth}));
    // A window without area gives an empty view, but its factor stays 1 and never becomes 0 or
    // negative.
    EXPECT_EQ(platform::viewOf(0, -5), (View{{0, 0, 0, 0}, 1, Filter::Smooth}));
}

TEST(Viewport, WindowSizeIsTheViewOfTheRoom) {
    struct Case {
        int roomW, roomH;
        Fit fit;
        int w, h;
    };
    // A room of 1350 x 692 gives 692 * 4 / 3 = 922 by 691, so no bars are left. A room smaller
    // than the surface, 500 x 300, still gets 640 x 480.
    const Case cases[] = {
        {1350, 692, Fit::Fill, 922, 691},   {1264, 942, Fit::Fill, 1256, 942},
        {1904, 1000, Fit::Fill, 1280, 960}, {1350, 692, Fit::WholeNumber, 640, 480},
        {500, 300, Fit::Fill, 640, 480},
    };
    for (const Case& c : cases) {
        const platform::Size s = platform::windowSizeFor(c.roomW, c.roomH, c.fit);
        EXPECT_EQ(s.w, c.w) << c.roomW << "x" << c.roomH;
        EXPECT_EQ(s.h, c.h) << c.roomW << "x" << c.roomH;
    }
}

TEST(Viewport, WindowPointsMapBackToSurfacePixels) {
    const platform::Rect view{171, 0, 1024, 768};  // 1.6 device pixels per surface pixel
    using P = platform::Point;
    EXPECT_EQ(platform::surfacePointOf(view, 171, 0), (P{0, 0}));
    EXPECT_EQ(platform::surfacePointOf(view, 171 + 1023, 767), (P{639, 479}));
    // 16 / 1.6 is exactly 10, while 15 / 1.6 = 9.375 rounds down to 9.
    EXPECT_EQ(platform::surfacePointOf(view, 171 + 16, 16), (P{10, 10}));
    EXPECT_EQ(platform::surfacePointOf(view, 171 + 15, 15), (P{9, 9}));
    EXPECT_FALSE(platform::surfacePointOf(view, 170, 10));
    // The right and bottom edges are exclusive: column 171 + 1023 is the last one inside, and row
    // 768 is already outside.
    EXPECT_FALSE(platform::surfacePointOf(view, 171 + 1024, 10));
    EXPECT_FALSE(platform::surfacePointOf(view, 200, 768));
    // An empty view contains no point, not even its own corner.
    EXPECT_FALSE(platform::surfacePointOf({}, 0, 0));
}

}  // namespace

#include "platform/common/viewport.h"

#include <gtest/gtest.h>

namespace {

TEST(Viewport, ScalesByWholeNumbersIntoTheMiddle) {
    struct Case {
        int w, h;
        platform::Rect expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
        {1000, 900, {180, 210, 640, 480}},  {1920, 1080, {320, 60, 1280, 960}},
        {2000, 1000, {360, 20, 1280, 960}}, {600, 400, {33, 0, 533, 399}},
    };
    for (const Case& c : cases) {
        const platform::Rect r = platform::viewport(c.w, c.h);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << ": got " << r.x << ", " << r.y << ", "
                                 << r.w << " x " << r.h;
    }
}

}  // namespace

// When the machine shows its surface: a redraw in answer to a key goes out
// once, complete; a drawing that runs on for longer still shows progress.
#include <gtest/gtest.h>

#include "gfx/machine.h"

namespace {

// Every wait lasts a second and ends with a key press; the clock moves
// only when the test or a wait moves it.
class KeyEveryWait final : public gfx::Platform {
public:
    void present(const gfx::Surface&) override { ++presents; }
    void pollKeys(gfx::KeySink&) override {}
    void waitKeys(gfx::KeySink& sink, double) override {
        clock += 1.0;
        sink.keyPressed({true, gfx::scan::Right});
    }
    double now() override { return clock; }
    void tone(int, double) override {}

    double clock = 0;
    int presents = 0;
};

struct Presenting : ::testing::Test {
    Presenting() {
        m.openSurface();
        m.keyTrapOn(gfx::trap::Right);
    }
    // Some hundreds of drawing calls, as a lesson's redraw makes them.
    void redraw(int colour) {
        for (int i = 0; i < 400; ++i) m.line(i, 10, i + 30, 200, colour);
    }
    KeyEveryWait platform;
    gfx::Machine m{platform};
};

TEST_F(Presenting, RedrawAfterAKeyGoesOutOnceAtTheNextWait) {
    m.waitKeyPress();
    for (int key = 1; key <= 3; ++key) {
        const int before = platform.presents;
        redraw(key);  // a second after the last present
        EXPECT_EQ(platform.presents, before) << "a half-drawn frame went out";
        m.waitKeyPress();
        EXPECT_EQ(platform.presents, before + 1);
    }
}

TEST_F(Presenting, LongDrawingShowsItsProgress) {
    m.waitKeyPress();
    const int before = platform.presents;
    for (int frame = 1; frame <= 5; ++frame) {
        platform.clock += 0.02;  // the drawing has run past a frame
        redraw(frame);
        EXPECT_EQ(platform.presents, before + frame);
    }
}

}  // namespace

// Kept drawings: put back only when that gives what drawing anew would,
// never for a drawing with effects a copy of pixels cannot repeat, nor
// while the texts are traced.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/fonts/fonts.h"
#include "gfx/kept_drawing.h"
#include "tests/support/null_platform.h"

namespace {

constexpr int kLeft = 100, kTop = 50, kRight = 300, kBottom = 150;

struct Kept : ::testing::Test {
    Kept() { m.openSurface(); }
    // Scribbles over everything, as other screens do between two redraws.
    void scribble(uint8_t colour) { m.surface().pixels.fill(colour); }

    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    gfx::KeptDrawing<int, 2> kept;
};

// Lines, a figure, cell text and a colour change inside the rectangle.
void frameDrawing(gfx::Machine& m, int key) {
    m.line(kLeft + 5, kTop + 5, kRight - 5, kBottom - 5, key);
    m.draw("C3 BM150,100 R20 D10");
    m.setColour(key + 1);
    m.locate(9, 20);
    m.printText("kept");
}

// The state every drawing of the test starts from.
void settle(gfx::Machine& m) {
    m.setColour(15);
    m.locate(1, 1);
    m.draw("C15 TA0");
}

TEST_F(Kept, PutBackGivesThePixelsAndStateOfDrawingAnew) {
    const auto draw = [&](int key) {
        settle(m);
        return kept.draw(m, kLeft, kTop, kRight, kBottom, 1, key, [&] { frameDrawing(m, key); });
    };
    EXPECT_FALSE(draw(4));
    EXPECT_FALSE(draw(6));
    for (const int key : {4, 6, 4}) {
        // What a drawing from scratch gives, on a machine in the same state.
        testing_support::NullPlatform freshPlatform;
        gfx::Machine fresh{freshPlatform};
        fresh.openSurface();
        scribble(9);
        fresh.surface().pixels = m.surface().pixels;
        settle(fresh);
        fresh.line(kLeft, kTop, kRight, kBottom, 1, gfx::LineKind::FilledBox);
        frameDrawing(fresh, key);

        EXPECT_TRUE(draw(key)) << key;
        EXPECT_EQ(m.surface().pixels, fresh.surface().pixels) << key;
        EXPECT_EQ(m.drawingState(), fresh.drawingState()) << key;
    }
}

TEST_F(Kept, AChangedStateFontsOrATraceDrawAnew) {
    // The drawing uses the foreground the machine has before it.
    const auto draw = [&] {
        return kept.draw(m, kLeft, kTop, kRight, kBottom, 0, 1,
                         [&] { m.pset(kLeft + 1, kTop + 1, m.foreground()); });
    };
    m.setColour(3);
    draw();
    m.setColour(5);
    EXPECT_FALSE(draw());
    EXPECT_EQ(m.point(kLeft + 1, kTop + 1), 5);
    EXPECT_TRUE(draw());
    m.kit().selectFontId(40);
    ASSERT_TRUE(m.kit().registerFont(gfx::fonts::blockOf(gfx::fonts::storedFont(32))));
    EXPECT_FALSE(draw());
    // While tracing, the texts of every drawing are recorded: it is drawn.
    EXPECT_TRUE(draw());
    m.enableTrace(true);
    EXPECT_FALSE(draw());
    EXPECT_FALSE(draw());
}

TEST_F(Kept, DrawingsWithEffectsBeyondTheirPixelsAreNeverKept) {
    const struct {
        const char* what;
        std::function<void(gfx::Machine&)> drawing;
    } cases[] = {
        {"a pointer area",
         [](gfx::Machine& on) { on.addPointerArea(kLeft, kTop, kLeft + 9, kTop + 9, "x"); }},
        {"random numbers", [](gfx::Machine& on) { on.pset(kLeft, kTop, on.random() > 2 ? 1 : 2); }},
    };
    for (const auto& c : cases) {
        gfx::KeptDrawing<int> once;
        for (int i = 0; i < 3; ++i) {
            scribble(0);
            EXPECT_FALSE(once.draw(m, kLeft, kTop, kRight, kBottom, 0, 7, [&] { c.drawing(m); }))
                << c.what;
        }
        EXPECT_FALSE(once.holds(7)) << c.what;
    }
}

}  // namespace

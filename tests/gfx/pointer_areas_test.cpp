// Pointer areas: what the screen shows as a key is a place that types it.
#include "gfx/pointer_areas.h"

#include <gtest/gtest.h>

#include "gfx/machine.h"

namespace {

constexpr gfx::KeyPress kF4{true, gfx::scan::F1 + 3};
constexpr gfx::KeyPress kA{false, 'a'};

bool same(std::optional<gfx::KeyPress> got, gfx::KeyPress want) {
    return got && got->extended == want.extended && got->code == want.code;
}

TEST(PointerAreas, AClickInsideGivesTheKeyOfTheTopmostAreaOutsideNothing) {
    gfx::PointerAreas areas;
    areas.add(10, 20, 30, 25, kF4);
    areas.add(28, 20, 40, 25, kA);  // drawn later, on top where they meet
    areas.add(50, 50, 40, 60, kA);  // empty: ignored
    EXPECT_TRUE(same(areas.keyAt(10, 20), kF4));
    EXPECT_TRUE(same(areas.keyAt(27, 25), kF4));
    EXPECT_TRUE(same(areas.keyAt(28, 22), kA));
    EXPECT_TRUE(same(areas.keyAt(40, 25), kA));
    EXPECT_FALSE(areas.keyAt(9, 22));
    EXPECT_FALSE(areas.keyAt(20, 26));
    EXPECT_FALSE(areas.keyAt(41, 22));
    EXPECT_EQ(areas.all().size(), 2u);
}

TEST(PointerAreas, AFilledBoxForgetsWhatItTouchesAndCountsTheChange) {
    gfx::PointerAreas areas;
    areas.add(10, 10, 20, 20, kF4);
    areas.add(30, 10, 40, 20, kA);
    const uint32_t before = areas.generation();
    areas.removeOverlapping(25, 0, 21, 100);  // between them, corners swapped
    EXPECT_EQ(areas.generation(), before);
    areas.removeOverlapping(40, 20, 45, 30);  // touches the second's corner
    EXPECT_EQ(areas.all().size(), 1u);
    EXPECT_NE(areas.generation(), before);
    EXPECT_TRUE(same(areas.keyAt(15, 15), kF4));
}

// The machine: areas go with the screen and with filled boxes over them,
// and a click is a typed key, also for a trapped key.
TEST(PointerAreas, MachineTypesTheKeyAndForgetsAreasWithTheScreen) {
    // A platform that keeps the sink it is handed, as a backend does.
    struct Probe final : gfx::Platform {
        gfx::KeySink* sink = nullptr;
        void present(const gfx::Surface&) override {}
        void pollKeys(gfx::KeySink& s) override { sink = &s; }
        void waitKeys(gfx::KeySink& s, double) override { sink = &s; }
        double now() override { return 0; }
        void tone(int, double) override {}
    } probe;
    gfx::Machine pm(probe);
    pm.openSurface();
    pm.keyWaiting();
    gfx::KeySink* asSink = probe.sink;
    ASSERT_NE(asSink, nullptr);

    pm.addPointerArea(100, 100, 120, 110, "a");
    pm.addPointerArea(200, 100, 220, 110, gfx::key::Up);
    pm.addPointerArea(300, 100, 320, 110, gfx::key::function(4));
    int ups = 0;
    pm.onKey(gfx::trap::Up, [&ups] { ++ups; });
    pm.keyTrapOn(gfx::trap::Up);

    EXPECT_TRUE(asSink->pointerPressed(110, 105));
    EXPECT_FALSE(asSink->pointerPressed(150, 105));
    EXPECT_TRUE(asSink->pointerPressed(310, 100));
    EXPECT_TRUE(asSink->pointerPressed(200, 110));
    EXPECT_EQ(pm.readKey(), "a");
    EXPECT_EQ(pm.readKey(), gfx::key::function(4));
    EXPECT_EQ(pm.readKey(), "");
    EXPECT_EQ(ups, 1);

    pm.line(0, 95, 150, 100, 0, gfx::LineKind::FilledBox);  // over the "a"
    EXPECT_FALSE(asSink->pointerPressed(110, 105));
    EXPECT_TRUE(asSink->pointerPressed(310, 105));
    pm.line(0, 95, 639, 99, 0);  // a plain line leaves them
    EXPECT_TRUE(asSink->pointerPressed(310, 105));
    pm.clearScreen();
    EXPECT_FALSE(asSink->pointerPressed(310, 105));
    EXPECT_TRUE(pm.pointerAreaList().all().empty());
}

}  // namespace

// The desktop platform on SDL's dummy drivers: keys from the event queue,
// waits that block without spinning, and the end of the program when the
// window is closed.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "tests/platform/sdl/pushed_events.h"

namespace {

using testing_support::Collected;
using testing_support::pushKeyDown;
using testing_support::pushText;

TEST(SdlPlatform, DeliversKeysInTheOrderTheyCame) {
    sdl::SdlPlatform platform;
    pushText("ä");
    pushKeyDown(SDLK_F1);
    pushKeyDown(SDLK_a);  // its character comes as text
    pushText("a");
    pushKeyDown(SDLK_RETURN, KMOD_LALT);  // full screen, not a key
    pushKeyDown(SDLK_RETURN);
    Collected sink;
    platform.pollKeys(sink);
    ASSERT_EQ(sink.keys.size(), 4u);
    EXPECT_EQ(sink.keys[0].code, 0x84);
    EXPECT_TRUE(sink.keys[1].extended);
    EXPECT_EQ(sink.keys[1].code, 59);
    EXPECT_EQ(sink.keys[2].code, 'a');
    EXPECT_EQ(sink.keys[3].code, 13);
}

TEST(SdlPlatform, WaitReturnsWhenAKeyArrivesAndOtherwiseSleeps) {
    sdl::SdlPlatform platform;
    Collected sink;

    const double idleStart = platform.now();
    const std::clock_t cpuStart = std::clock();
    platform.waitKeys(sink, 0.3);
    const double idleWall = platform.now() - idleStart;
    const double idleCpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_TRUE(sink.keys.empty());
    EXPECT_GE(idleWall, 0.29);
    EXPECT_LT(idleWall, 1.0);
    EXPECT_LT(idleCpu, 0.3 * idleWall) << "the wait spins";

    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pushText("x");
    });
    const double start = platform.now();
    platform.waitKeys(sink, 5.0);
    typist.join();
    EXPECT_LT(platform.now() - start, 1.0);
    ASSERT_EQ(sink.keys.size(), 1u);
    EXPECT_EQ(sink.keys[0].code, 'x');
}

TEST(SdlPlatform, ClosingTheWindowEndsTheProgramAtTheNextPoll) {
    sdl::SdlPlatform platform;
    gfx::Surface surface;
    platform.present(surface);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Collected sink;
    EXPECT_THROW(platform.pollKeys(sink), gfx::ProgramEnd);
    // It stays ended: every later wait ends the program too.
    EXPECT_THROW(platform.waitKeys(sink, 0.01), gfx::ProgramEnd);
    platform.present(surface);  // harmless once closed
}

TEST(SdlPlatform, TonesQueueAndPlayOut) {
    sdl::SdlPlatform platform;
    ASSERT_TRUE(platform.audible());  // the dummy sound driver
    platform.tone(440, 0.1);
    platform.tone(880, 0.1);
    const double start = platform.now();
    platform.finishTones();
    EXPECT_GE(platform.now() - start, 0.15);
    EXPECT_LT(platform.now() - start, 2.0);
}

}  // namespace

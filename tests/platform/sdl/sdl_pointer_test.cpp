// Mouse clicks on the desktop window, on SDL's dummy drivers: a click on
// what the screen shows as a key types it, as the key would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/program.h"
#include "platform/common/viewport.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "tests/platform/sdl/pushed_events.h"

namespace {

// A left click on the middle of surface pixel (x, y) of the window as it
// is now.
void pushClickOn(const sdl::SdlWindow& window, int x, int y) {
    const SDL_Surface* buffer = SDL_GetWindowSurface(window.window());
    const platform::Rect view = platform::viewOf(buffer->w, buffer->h, window.fit()).rect;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = view.x + static_cast<int>((x + 0.5) * view.w / gfx::kWidth);
    e.button.y = view.y + static_cast<int>((y + 0.5) * view.h / gfx::kHeight);
    SDL_PushEvent(&e);
}

TEST(SdlPointer, AClickOnAnAreaTypesItsKeyInEitherFit) {
    sdl::SdlPlatform platform;
    gfx::Machine m(platform);
    m.openSurface();
    for (int pass = 0; pass < 2; ++pass) {
        m.addPointerArea(470, 198, 500, 210, "9");
        pushClickOn(platform.window(), 300, 100);  // beside it: nothing
        pushClickOn(platform.window(), 470, 198);
        pushClickOn(platform.window(), 500, 210);
        EXPECT_EQ(m.readKey(), "9");
        EXPECT_EQ(m.readKey(), "9");
        EXPECT_EQ(m.readKey(), "");
        const platform::Fit fit = platform.window().fit();
        testing_support::pushKeyDown(SDLK_g, KMOD_LCTRL);  // the other fit, not a key
        EXPECT_FALSE(m.keyWaiting());
        EXPECT_NE(platform.window().fit(), fit);
    }
}

// The program on the desktop: a click on "=   9" in the menu opens lesson 9,
// a click on the key cap of UP in its footer changes it as the key does.
TEST(SdlPointer, AClickInTheProgramDoesWhatTheKeyDoes) {
    sdl::SdlPlatform platform;
    gfx::Machine m(platform);
    std::thread learner([&platform] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        pushClickOn(platform.window(), 490, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        pushClickOn(platform.window(), 228, 471);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    try {
        program::runProgram(m);
    } catch (const gfx::ProgramEnd&) {
    }
    learner.join();
    const auto expected =
        headless::runScript(headless::parseScript({"9", "UP"}), {}, program::runProgram);
    EXPECT_TRUE(m.surface().pixels == expected.surface.pixels);
}

}  // namespace

// What the window shows: the surface through its palette, scaled into the
// middle of the window, with black bars around it.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// 0xRRGGBB of a pixel of the window's buffer.
uint32_t shownAt(sdl::SdlWindow& w, int x, int y) {
    SDL_Surface* buffer = SDL_GetWindowSurface(w.window());
    const auto* row = static_cast<const uint8_t*>(buffer->pixels) + y * buffer->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * buffer->format->BytesPerPixel, buffer->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, buffer->format, &r, &g, &b);
    return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

// The dummy display is 1024 x 768: eight times 640 x 480 would not fit.
TEST(SdlWindow, AScaleThatDoesNotFitTheDesktopIsCutDownToOneThatDoes) {
    testing::internal::CaptureStderr();
    sdl::SdlWindow w(8);
    const std::string said = testing::internal::GetCapturedStderr();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int width = 0, height = 0;
    SDL_GetWindowSize(w.window(), &width, &height);
    EXPECT_LE(width, usable.w);
    EXPECT_LE(height, usable.h);
    EXPECT_EQ(width % 640, 0);
    EXPECT_EQ(said.find("digitrans: --scale 8 would not fit the desktop"), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SdlWindow, ShowsTheSurfaceScaledAndLetterboxedAndUpdatesWhatChanged) {
    sdl::SdlWindow w;
    gfx::Surface s;
    s.palette.reg[0] = 63;  // white background
    s.set(0, 0, 4);
    SDL_SetWindowSize(w.window(), 1400, 1000);  // room for twice the size: a view at (60, 20)
    w.show(s);
    EXPECT_EQ(shownAt(w, 59, 20), 0x000000u);  // bar
    EXPECT_EQ(shownAt(w, 60, 19), 0x000000u);
    EXPECT_EQ(shownAt(w, 60, 20), 0xAA0000u);  // pixel (0, 0), two by two
    EXPECT_EQ(shownAt(w, 61, 21), 0xAA0000u);
    EXPECT_EQ(shownAt(w, 62, 20), 0xFFFFFFu);
    EXPECT_EQ(shownAt(w, 60 + 1279, 20 + 959), 0xFFFFFFu);
    EXPECT_EQ(shownAt(w, 60 + 1280, 20 + 959), 0x000000u);

    s.set(320, 240, 2);
    w.show(s);
    EXPECT_EQ(shownAt(w, 60 + 640, 20 + 480), 0x00AA00u);
    EXPECT_EQ(shownAt(w, 60, 20), 0xAA0000u);

    s.palette.reg[0] = 1;  // the background turns blue at once
    w.show(s);
    EXPECT_EQ(shownAt(w, 62, 20), 0x0000AAu);
    EXPECT_EQ(shownAt(w, 60 + 640, 20 + 480), 0x00AA00u);
}

// A laptop's 1366 x 768 gets the filled view (1.6 device pixels per pixel);
// Ctrl+G's whole-number fit shows it once, in the middle.
TEST(SdlWindow, FillsTheWindowOrKeepsToWholeNumbers) {
    sdl::SdlWindow w;
    gfx::Surface s;
    s.palette.reg[0] = 63;
    s.set(0, 0, 4);
    SDL_SetWindowSize(w.window(), 1366, 768);
    w.show(s);
    EXPECT_EQ(w.fit(), platform::Fit::Fill);
    EXPECT_EQ(shownAt(w, 170, 0), 0x000000u);
    EXPECT_EQ(shownAt(w, 171, 0), 0xAA0000u);
    EXPECT_EQ(shownAt(w, 174, 3), 0xFFFFFFu);
    EXPECT_EQ(shownAt(w, 171 + 1023, 767), 0xFFFFFFu);
    EXPECT_EQ(shownAt(w, 171 + 1024, 767), 0x000000u);

    w.toggleFit();
    EXPECT_EQ(shownAt(w, 362, 144), 0x000000u);
    EXPECT_EQ(shownAt(w, 363, 144), 0xAA0000u);
    EXPECT_EQ(shownAt(w, 364, 144), 0xFFFFFFu);
    EXPECT_EQ(shownAt(w, 171, 0), 0x000000u);
}

}  // namespace

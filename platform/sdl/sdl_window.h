// The desktop window: the 640 x 480 surface scaled by whole numbers into
// the middle of the window, black bars around it, full screen on request.
#pragma once

#include <SDL.h>

#include "gfx/surface.h"
#include "platform/sdl/display_error.h"

namespace sdl {

class SdlWindow {
public:
    SdlWindow();  // throws DisplayError
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows the surface through its palette. A frame equal to the one on
    // the screen costs only the comparison.
    void show(const gfx::Surface& surface);
    // Draws the last frame again (after the window was uncovered or resized).
    void redraw();
    void toggleFullScreen();
    void hide();

    // The part of a window of the given size that shows the surface.
    static SDL_Rect viewport(int windowWidth, int windowHeight);

private:
    void release();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    gfx::Surface shown_;
    bool hasFrame_ = false;
};

}  // namespace sdl

// Mouse clicks on the desktop window: a left click on what the screen
// shows as a key types that key (gfx/pointer_areas.h); over such a place
// the pointer is a hand. Touch screens arrive as mouse events too (SDL
// makes them), so a tap is a click.
#pragma once

#include <SDL.h>

#include <optional>

#include "gfx/platform.h"

namespace sdl {

class SdlWindow;

class SdlPointer {
public:
    SdlPointer();
    ~SdlPointer();
    SdlPointer(const SdlPointer&) = delete;
    SdlPointer& operator=(const SdlPointer&) = delete;

    // Handles a mouse event; true when it typed a key.
    bool handle(const SDL_Event& event, const SdlWindow& window, gfx::KeySink& sink);
    // Puts the right cursor up where the pointer rests, after the screen
    // changed under it.
    void follow(const SdlWindow& window, const gfx::KeySink& sink);

private:
    void point(const SdlWindow& window, const gfx::KeySink& sink, int x, int y);

    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool overArea_ = false;
    std::optional<SDL_Point> at_;  // where the pointer rests in the window
    unsigned generation_ = 0;      // of the areas the cursor was chosen for
};

}  // namespace sdl

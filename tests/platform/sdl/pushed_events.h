// Events put into SDL's queue as the keyboard would, and a sink that
// collects the keys the platform hands over.
#pragma once

#include <SDL.h>

#include <cstring>
#include <vector>

#include "gfx/platform.h"

namespace testing_support {

struct Collected final : gfx::KeySink {
    void keyPressed(gfx::KeyPress key) override { keys.push_back(key); }
    std::vector<gfx::KeyPress> keys;
};

inline void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

inline void pushKeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
}

}  // namespace testing_support

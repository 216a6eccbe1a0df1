// Key presses from SDL events, as the machine's keyboard expects them:
// characters from text input in code page 437, keys without a character
// as CHR$(0) + scan code.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "gfx/platform.h"

namespace sdl {

// The key press of a key going down, if it is one the text input does not
// deliver: RETURN, ESC, BACKSPACE, TAB, the function and cursor keys and
// their neighbours (also on the keypad with Num Lock off).
std::optional<gfx::KeyPress> keyOfKeyDown(SDL_Keycode key, Uint16 modifiers);

// The characters of a text input event that code page 437 can show;
// others (an emoji, a euro sign) are left out.
std::vector<gfx::KeyPress> keysOfText(std::string_view utf8);

// Alt+Enter switches between window and full screen.
bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

}  // namespace sdl

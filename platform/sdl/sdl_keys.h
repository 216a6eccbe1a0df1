// Key presses from SDL key-down events, as the machine's keyboard expects
// them: keys without a character as CHR$(0) + scan code. Characters come
// from text input (platform/common/text_keys.h).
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

// Alt+Enter switches between window and full screen.
bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// Ctrl+G switches the picture between filling the window and whole-number
// scales ("ganzzahlig").
bool isFitToggle(SDL_Keycode key, Uint16 modifiers);

}  // namespace sdl

// Key presses from the page's keydown events, as the machine's keyboard
// expects them and exactly as the desktop delivers them: characters in code
// page 437, RETURN, ESC, BACKSPACE and TAB as characters, the function,
// cursor and navigation keys as CHR$(0) + scan code.
#pragma once

#include <optional>
#include <string_view>

#include "gfx/platform.h"

namespace web {

// The modifier keys held during a keydown, as the page reports them.
namespace modifier {
inline constexpr unsigned Ctrl = 1;
inline constexpr unsigned Alt = 2;
inline constexpr unsigned Meta = 4;
inline constexpr unsigned AltGraph = 8;  // the character key of many layouts
}  // namespace modifier

// The key press of a keydown with the event's `key` value (UTF-8), or none
// for a key the program has no use for. Ctrl and Meta combinations are left
// to the browser, which keeps its own shortcuts there.
std::optional<gfx::KeyPress> keyOfKeyDown(std::string_view key, unsigned modifiers);

// The keys whose browser action stays although the program gets them:
// F11 (full screen) and F12 (developer tools), which it does not use.
bool browserKeepsAction(std::string_view key);

// Alt+Enter switches between the page and full screen, as on the desktop.
bool isFullScreenToggle(std::string_view key, unsigned modifiers);

// Ctrl+S (and the Print key, where the system lets the page have it) saves
// the screen as a picture, as on the desktop.
bool isPictureKey(std::string_view key, unsigned modifiers);

}  // namespace web

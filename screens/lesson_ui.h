// Pieces that several lesson screens share.
#pragma once

#include <functional>
#include <string_view>

#include "screens/app.h"

namespace screens {

// Glyphs of font 31 used to show a key.
inline constexpr char kKeyCapGlyph = 18;
inline constexpr char kArrowUpGlyph = 21;
inline constexpr char kArrowDownGlyph = 22;
inline constexpr char kArrowRightGlyph = 23;
inline constexpr char kArrowLeftGlyph = 24;
// Font 31 draws a long right arrow in place of code page 437's "┼" (197).
inline constexpr char kLongArrowRightGlyph = '\xC5';
inline constexpr char kLongArrowRight[] = {kLongArrowRightGlyph, '\0'};  // as a text

// The small arrows of font 32, as texts.
inline constexpr std::string_view kSmallUpArrow = "\x18";
inline constexpr std::string_view kSmallDownArrow = "\x19";
inline constexpr std::string_view kSmallRightArrow = "\x1a";
inline constexpr std::string_view kSmallLeftArrow = "\x1b";

// A cursor-key symbol in font 31, spacing 1: the arrow glyph at
// (x + 2, y + 2), then the 11 x 11 key cap at (x, y).
void drawKeyCap(gfx::Machine& m, int x, int y, char arrowGlyph, int colour);

// The key loop of the lessons that trap their keys: runs pass (a redraw,
// the handlers to install), then waits for a key press, over and over
// while the keys are trapped ones. A trapped key runs its handler inside
// the wait and leaves nothing waiting; the first other key ends the loop
// and is left waiting.
void repeatWhileTrappedKeys(gfx::Machine& m, const std::function<void()>& pass);

// The usual end of a lesson, after the key that ends it has arrived (it
// may still be waiting): discard the waiting keys, show the footer caption
// and switch the traps off; wait for the next key, whichever it is, and
// discard it. Leaving thus takes two presses. Returns the main menu.
Screen leaveLesson(App& app);

}  // namespace screens

// Pieces that several lesson screens share.
#pragma once

#include "shell/app.h"

namespace lessons {

// Glyphs of font 31 used to show a key.
inline constexpr char kKeyCapGlyph = 18;
inline constexpr char kArrowUpGlyph = 21;
inline constexpr char kArrowDownGlyph = 22;
inline constexpr char kArrowRightGlyph = 23;
inline constexpr char kArrowLeftGlyph = 24;
// Font 31 draws a long right arrow in place of code page 437's "┼" (197).
inline constexpr char kLongArrowRightGlyph = '\xC5';

// A cursor-key symbol in font 31, spacing 1: the arrow glyph at
// (x + 2, y + 2), then the 11 x 11 key cap at (x, y).
void drawKeyCap(gfx::Machine& m, int x, int y, char arrowGlyph, int colour);

// The usual end of a lesson, after the key that ends it has arrived (it
// may still be waiting): discard the waiting keys, show the footer caption
// and switch the traps off; wait for the next key, whichever it is, and
// discard it. Leaving thus takes two presses. Returns the main menu.
shell::Screen leaveLesson(shell::App& app);

}  // namespace lessons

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

// A cursor-key symbol in font 31, spacing 1: the arrow glyph at
// (x + 2, y + 2), then the 11 x 11 key cap at (x, y).
void drawKeyCap(gfx::Machine& m, int x, int y, char arrowGlyph, int colour);

// The usual end of a lesson, two key presses: wait for a key, discard the
// waiting keys, show the footer caption; wait for a key, discard, switch
// the traps off. Returns the main menu.
shell::Screen leaveLesson(shell::App& app);

}  // namespace lessons

// Pieces that several lesson screens share.
#pragma once

#include <functional>
#include <string_view>

#include "screens/app.h"
#include "screens/glyphs.h"

namespace screens {

// A cursor-key symbol in font 31, spacing 1: the arrow (one of the
// glyph::kFont31Arrow glyphs) at (x + 2, y + 2), then the 11 x 11 key cap
// at (x, y). The cap is a place to click or tap for its cursor key.
void drawKeyCap(gfx::Machine& m, int x, int y, std::string_view arrow, int colour);

// The key loop of the lessons that trap their keys: runs pass (a redraw,
// the handlers to install), then waits for a key press, over and over
// while the keys are trapped ones. A trapped key runs its handler inside
// the wait and leaves nothing waiting; the first other key ends the loop
// and is left waiting.
void repeatWhileTrappedKeys(gfx::Machine& m, const std::function<void()>& pass);

// The same for a lesson that also takes some ordinary keys: a key that
// arrives in the buffer is read and offered to takeKey; if it takes it
// (returns true) the loop goes on with the next pass, otherwise that key
// ends the loop, already read.
void repeatWhileLessonKeys(gfx::Machine& m, const std::function<void()>& pass,
                           const std::function<bool(std::string_view key)>& takeKey);

// The usual end of a lesson, after the key that ends it has arrived (it
// may still be waiting): discard the waiting keys, show the footer caption
// and switch the traps off; wait for the next key, whichever it is, and
// discard it. Leaving thus takes two presses. Returns the main menu.
Screen leaveLesson(App& app);

}  // namespace screens

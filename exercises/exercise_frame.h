// What the exercise screens share: their frame with a centred title in
// font 34, the footer laid out from a list of hints, and text that shrinks
// to a smaller font where it would not fit.
#pragma once

#include <initializer_list>
#include <string_view>

#include "screens/app.h"

namespace exercises {

// Clears the screen and draws the frame and the title, centred.
void drawExerciseFrame(screens::App& app, std::string_view title);

// The footer: the hints one after the other from x 5, a separator after
// each, the version tag at the right end. Every hint that names a key, and
// every key cap, is a place to click or tap for it (screens/key_areas.h).
void drawExerciseFooter(screens::App& app, std::initializer_list<std::string_view> hints);

// Draws text at (x, y) in the first of `fonts` in which it fits into
// `width` pixels (the last one otherwise); fonts without a glyph of the
// text are passed over. Returns the font used.
int drawFittedText(screens::App& app, int x, int y, int width, int colour,
                   std::initializer_list<int> fonts, std::string_view text);

// Waits for the answer to a question asked on the screen: true after j,
// false after n or ESC; other keys are passed over.
bool waitForYesOrNo(gfx::Machine& m);

// The answers to a yes-or-no question in one row from (x, y), each a place
// to tap: "j = yes", "n = no" and ESC, which answers as n does.
void drawYesOrNoKeys(screens::App& app, int x, int y, std::string_view yes, std::string_view no);

// The key caps of the cursor keys in a hint: "Stufe = \x15\x16" style texts
// are drawn by drawExerciseFooter with these glyph codes as key caps.
inline constexpr char kUpKeyGlyph = '\x15';
inline constexpr char kDownKeyGlyph = '\x16';
inline constexpr char kRightKeyGlyph = '\x17';
inline constexpr char kLeftKeyGlyph = '\x18';

}  // namespace exercises

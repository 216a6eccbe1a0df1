// Breaks a text into lines that fit a width in one font, so that long
// explanations keep their font and stay on the screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/font_kit.h"
#include "screens/app.h"

namespace exercises {

// The lines of `text` in `font` and `spacing`, none wider than `width`
// pixels: broken at blanks, a word wider than the width by characters.
// An empty text is one empty line.
std::vector<std::string> wrappedLines(const gfx::FontKit& kit, int font, int spacing,
                                      std::string_view text, int width);

// The text as it fits `width` pixels: whole, or cut with "..." at its end
// (the fonts have no ellipsis sign).
std::string shortenedToWidth(const gfx::FontKit& kit, int font, int spacing, std::string_view text,
                             int width);

// Draws `text` from (x, y) in lines `lineStep` apart, in the first of
// `fonts` (spacing 1) in which it takes the fewest lines up to `maxLines`
// (the last font otherwise, its further lines left out).
void drawWrappedText(screens::App& app, int x, int y, int width, int lineStep, int maxLines,
                     int colour, std::initializer_list<int> fonts, std::string_view text);

}  // namespace exercises

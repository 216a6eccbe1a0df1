// A note of the exercise menu in lines that stay inside their width: broken
// at blanks, a word wider than a line (a pasted address) broken inside.
#pragma once

#include <string_view>
#include <vector>

#include "gfx/font_kit.h"
#include "screens/app.h"

namespace exercises {

// The lines of `text` in `font` (spacing 1), none wider than `width`: views
// into `text`, which must outlive them.
std::vector<std::string_view> wrapText(const gfx::FontKit& kit, int font, int width,
                                       std::string_view text);

// Draws `text` from (x, y) in lines `lineStep` apart: in one line in the
// first of `fonts` where it fits, else in as few lines as any font allows,
// at most `maxLines` (the last font's further lines left out).
void drawWrappedText(screens::App& app, int x, int y, int width, int lineStep, int maxLines,
                     int colour, std::initializer_list<int> fonts, std::string_view text);

}  // namespace exercises

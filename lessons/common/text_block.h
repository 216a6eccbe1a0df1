// Paragraphs of explanatory text: lines at a fixed pitch, with some words
// underlined.
#pragma once

#include <span>
#include <string_view>

#include "gfx/machine.h"

namespace lessons {

// A word of a paragraph line with the underline drawn under it.
struct Underline {
    int line;               // index of the line in its paragraph
    std::string_view word;  // as it stands in the line
    int x1, x2, y;          // the underline
};

struct TextBlock {
    int x, y, lineStep;
    int font;
    std::span<const std::string_view> lines;
    std::span<const Underline> underlines = {};
};

// Draws the lines (spacing 0) and then the underlines, all in `colour`.
void drawTextBlock(gfx::Machine& m, const TextBlock& block, int colour);

}  // namespace lessons

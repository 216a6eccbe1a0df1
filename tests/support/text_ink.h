// Where the texts on a finished screen have their ink, and which of them
// come so close to each other that a reader takes them for one word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/surface.h"
#include "gfx/trace.h"

namespace testing_support {

// A text as the screen shows it: its record and the pixels of its ink.
struct InkedText {
    gfx::TraceRecord record;
    std::vector<std::size_t> pixels;  // gfx::Surface::indexOf(x, y)
    int left = 0, right = -1, top = 0, bottom = -1;
};

// Two texts on one line with less than a word space between their ink, or
// whose ink overlaps.
struct TextClash {
    InkedText first, second;
    int gap = 0;       // blank columns between them; negative when they overlap
    int x = 0, y = 0;  // where they come closest
};

// The ink of a text drawn as its record says, in the program's fonts; a
// text without ink has left = kWidth and right = -1.
InkedText inkOf(const gfx::TraceRecord& record);
// The ink of `text` in `font` drawn at (x, y) without extra spacing.
InkedText inkOf(int x, int y, int font, std::string_view text);

// The drawn texts whose ink is still on the surface in their colour: texts
// erased or overdrawn since are left out, and so is a text drawn again at
// the same place.
std::vector<InkedText> textsOnShow(const gfx::Trace& trace, const gfx::Surface& surface);

// The pairs of texts on show that share a pixel row with less than a word
// space between them, or that ink a common pixel. Symbols (key caps, their
// arrows, the pieces of the RETURN symbol, ®) stand in gaps left for them
// and are left out.
std::vector<TextClash> clashingTexts(const std::vector<InkedText>& texts);

// A text whose ink touches a line or figure (ink that belongs to no text),
// with the number of such contacts and one of them.
struct TextOnDrawing {
    InkedText text;
    int contacts = 0;
    int x = 0, y = 0;
};

// The texts on show that touch drawn ink. `background` holds the colour
// indices that show as background (the cleared screen and the erasing
// colour).
std::vector<TextOnDrawing> textsTouchingDrawings(const std::vector<InkedText>& texts,
                                                 const gfx::Surface& surface,
                                                 const std::vector<int>& background);

// A text that a line or curve runs through: ink that belongs to no text
// within the bounds of the text's own ink, in a colour other than the one
// around the text, or drawn over the text's ink. Lines that only touch the
// text's box from outside, as axes and frames beside their labels do, are
// no crossing.
struct TextCrossing {
    InkedText text;
    int pixels = 0;    // such pixels
    int x = 0, y = 0;  // one of them
};

// The texts on show that a drawing crosses.
std::vector<TextCrossing> textsCrossedByDrawings(const std::vector<InkedText>& texts,
                                                 const gfx::Surface& surface);

// A line of a report: "text" at x,y.
std::string describe(const InkedText& text);

}  // namespace testing_support

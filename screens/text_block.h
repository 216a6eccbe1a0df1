// Paragraphs of explanatory text: lines at a fixed pitch, with some words
// underlined. drawTextBlock is the one paragraph drawer; drawParagraph is
// its short form for the lessons' usual paragraph.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "gfx/machine.h"
#include "screens/app.h"

namespace screens {

// An underline under a word of a paragraph line, drawn from x1 to x2 at y.
// Where a fixed text meets our fonts, the underline can instead follow the
// word wherever the font sets it (x1 = x2 = kUnderTheWord).
struct Underline {
    static constexpr int kUnderTheWord = -1;

    int line;               // index of the line in its paragraph
    std::string_view word;  // as it stands in the line
    int y;
    int x1 = kUnderTheWord, x2 = kUnderTheWord;
};

struct TextBlock {
    int x, y, lineStep;
    int font;
    std::span<const std::string_view> lines;
    std::span<const Underline> underlines = {};
    int spacing = 0;
};

// The columns an underline covers: its own x1 and x2, or the glyphs of
// its word from the first to the last inked column.
std::pair<int, int> underlineSpan(const gfx::FontKit& kit, const TextBlock& block,
                                  const Underline& u);

// Draws the lines (empty ones too, as empty texts) and then the underlines,
// all in `colour`.
void drawTextBlock(gfx::Machine& m, const TextBlock& block, int colour);

// The lessons' explanatory paragraph: font 35, colWhite, spacing 0, one
// line every 12 pixels from (x, y).
void drawParagraph(const App& app, int x, int y, std::span<const std::string_view> lines);
void drawParagraph(const App& app, int x, int y, std::initializer_list<std::string_view> lines);

}  // namespace screens

/*
 * Paragraphs are drawn in two passes, first the text lines and then the underlines, with
 * drawParagraph filling in a TextBlock for the usual layout. underlineSpan turns an underline into
 * a pair of columns, and drawTextBlock draws it only if that pair is not empty. The block only
 * views its lines and underlines, so the caller's arrays must last through the call.
 */
#include "screens/text_block.h"

namespace screens {

std::pair<int, int> underlineSpan(const gfx::FontKit& kit, const TextBlock& block,
                                  const Underline& u) {
    if (u.x1 != Underline::kUnderTheWord) return {u.x1, u.x2};
    // `u.line` is not checked here, so it must be a valid index into the block's lines.
    const std::string_view line = block.lines[static_cast<std::size_t>(u.line)];
    const auto at = line.find(u.word);
    // A word that is not in its line gives a span ending before it starts, such as {5, 4} for x =
    // 5, which drawTextBlock skips.
    if (at == std::string_view::npos) return {block.x, block.x - 1};
    // The first occurrence in the line counts. A word 20 columns wide that starts at 105 is
    // underlined from 105 to 123, since column 124 is its trailing blank.
    const int first = block.x + kit.textWidth(block.font, 0, line.substr(0, at));
    // Every glyph ends in one blank column that parts it from the next.
    return {first, first + kit.textWidth(block.font, 0, u.word) - 2};
}

void drawTextBlock(gfx::Machine& m, const TextBlock& block, int colour) {
    int y = block.y;
    for (std::string_view line : block.lines) {
        m.drawText(y, block.x, colour, block.font, block.spacing, line);
        y += block.lineStep;
    }
    for (const Underline& u : block.underlines) {
        const auto [x1, x2] = underlineSpan(m.kit(), block, u);
        if (x1 <= x2) m.line(x1, u.y, x2, u.y, colour);
    }
}

void drawParagraph(const App& app, int x, int y, std::span<const std::string_view> lines) {
    drawTextBlock(app.m, {.x = x, .y = y, .lineStep = 12, .font = 35, .lines = lines},
                  app.c.colWhite);
}

void drawParagraph(const App& app, int x, int y, std::initializer_list<std::string_view> lines) {
    drawParagraph(app, x, y, std::span(lines.begin(), lines.size()));
}

}  // namespace screens

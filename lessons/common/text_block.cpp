/*
 * Draws a paragraph from its top line down, then the underlines, whose coordinates are absolute
 * and ignore block.x and block.y.
 */
#include "lessons/common/text_block.h"

namespace lessons {

void drawTextBlock(gfx::Machine& m, const TextBlock& block, int colour) {
    int y = block.y;
    for (std::string_view line : block.lines) {
        m.drawText(y, block.x, colour, block.font, 0, line);
        y += block.lineStep;
    }
    for (const Underline& u : block.underlines) m.line(u.x1, u.y, u.x2, u.y, colour);
}

}  // namespace lessons

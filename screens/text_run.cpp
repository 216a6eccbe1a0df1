/*
 * Each piece moves x on by its width in its own font, while dy shifts only that piece and not
 * those after it.
 */
#include "screens/text_run.h"

namespace screens {

int drawTextRun(gfx::Machine& m, int x, int y, int colour,
                std::initializer_list<TextPiece> pieces) {
    for (const TextPiece& p : pieces) {
        m.drawText(y + p.dy, x, colour, p.font, 0, p.text);
        x += m.kit().textWidth(p.font, 0, p.text);
    }
    return x;
}

}  // namespace screens

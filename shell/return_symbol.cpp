/*
 * Composes the symbol at fixed offsets: for x 100, y 50 the glyphs start at (100, 53), (104, 50)
 * and (110, 49).
 */
#include "shell/return_symbol.h"

#include "screens/glyphs.h"

namespace shell {

void drawReturnSymbol(gfx::Machine& m, int x, int y, int colour) {
    m.drawText(y + 3, x, colour, 31, 1, screens::glyph::kFont31LeftTriangle);
    m.drawText(y, x + 4, colour, 31, 1, "─"_cp);
    m.drawText(y - 1, x + 10, colour, 31, 1, "┘"_cp);
}

}  // namespace shell

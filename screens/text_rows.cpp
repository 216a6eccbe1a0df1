/*
 * Characters are placed by a fixed step and not by glyph width, so digits of stacked rows line up:
 * "123" from x0 = 100 lands at 100, 110 and 120.
 */
#include "screens/text_rows.h"

namespace screens {

void drawCharacterRow(gfx::Machine& m, int x0, int y, std::string_view characters, int colour,
                      int font, int step) {
    for (std::size_t i = 0; i < characters.size(); ++i)
        m.drawText(y, x0 + step * static_cast<int>(i), colour, font, 0, characters.substr(i, 1));
}

}  // namespace screens

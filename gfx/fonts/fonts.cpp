#include "gfx/fonts/fonts.h"

#include "gfx/font_kit.h"
#include "gfx/fonts/font_block.h"

namespace gfx::fonts {

// storedFont lives in the source that the build generates from the glyph
// sources (tools/make_fonts.cpp).

bool registerProgramFonts(FontKit& kit) {
    bool all = true;
    for (int id : kProgramFontIds) {
        kit.selectFontId(id);
        all = kit.registerFont(blockOf(storedFont(id))) && all;
    }
    return all;
}

std::span<const uint8_t> blockOf(std::span<const uint8_t> stored) {
    if (stored.size() < 2) return {};
    const std::size_t length = wordAt(stored, 0);
    if (length > stored.size() - 2) return {};
    return stored.subspan(2, length);
}

}  // namespace gfx::fonts

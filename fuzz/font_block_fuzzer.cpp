// Arbitrary bytes offered to the kit as a font block: a block it accepts
// must be drawable in every code at every edge of the surface without a
// read outside it (the sanitizer watches), within the box of its advance.
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/font_check.h"
#include "gfx/font_kit.h"
#include "gfx/fonts/font_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const uint8_t> block(data, size);
    gfx::FontKit kit;
    kit.selectFontId(40);
    const bool accepted = kit.registerFont(block);
    fuzzing::check(accepted == gfx::fonts::isValidFontBlock(block), "registered an invalid block");
    if (!accepted) return 0;
    fuzzing::check(kit.hasFont(40) == (gfx::fonts::characterCount(block) > 0),
                   "a usable font is not drawable");

    std::string everyCode;
    for (int c = 0; c < 256; ++c) everyCode.push_back(static_cast<char>(c));
    static gfx::Surface surface;
    surface.pixels.fill(0);
    const int places[][2] = {{0, 0}, {-7, -3}, {470, 600}, {100, -20000}, {-300, 630}};
    for (const auto& [y, x] : places) {
        fuzzing::drawAndCheck(kit, surface, y, x, 9, 40, 0, everyCode);
        fuzzing::drawAndCheck(kit, surface, y, x + 1, 14, 40, 255, everyCode);
    }
    long long widths = 0;
    for (int c = 0; c < gfx::fonts::characterCount(block); ++c)
        widths += gfx::fonts::glyphRecord(block, c).width;
    fuzzing::check(kit.textWidth(40, 0, everyCode) == widths, "textWidth is not the sum of widths");
    fuzzing::checkIndices(surface);
    return 0;
}

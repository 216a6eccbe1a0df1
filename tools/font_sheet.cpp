// Writes a specimen of the four proportional fonts as a PNG: sample lines
// of every font at natural size, then every glyph of one font enlarged.
//
//     font-sheet FILE.png [FONT]     (FONT 31, 32, 34 or 35; default 31)
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "gfx/cp437.h"
#include "gfx/font_kit.h"
#include "gfx/fonts/font_block.h"
#include "gfx/fonts/fonts.h"
#include "platform/headless/script.h"

namespace {

constexpr int kInk = 0;
constexpr int kPaper = 15;
constexpr int kCellShade = 7;

// Both corners are included, so callers pass start + size - 1; nothing is drawn when an end lies
// before its start.
void fill(gfx::Surface& s, int x0, int y0, int x1, int y1, int colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) s.set(x, y, colour);
}

// Every glyph with ink, enlarged by `scale`, on a shaded cell as wide as the
// glyph's advance, so that the blank columns show.
void glyphTable(gfx::Surface& s, std::span<const uint8_t> block, int top, int scale) {
    const int n = gfx::fonts::characterCount(block);
    int x = 4;
    int y = top;
    int rowHeight = 0;
    for (int code = 0; code < n; ++code) {
        const gfx::fonts::GlyphRecord g = gfx::fonts::glyphRecord(block, code);
        // Both loop conditions test hasInk, so the scan stops at the first ink pixel. A glyph
        // without ink is skipped before x moves and leaves no gap in the table.
        bool hasInk = false;
        for (int r = 0; r < g.height && !hasInk; ++r)
            for (int i = 0; i < g.width && !hasInk; ++i) hasInk = g.ink(i, r);
        if (!hasInk) continue;
        // Starts a new row when the cell would run into the right margin of 4 pixels. The old
        // row's tallest glyph sets the step down, and rowHeight restarts at 0 so that the next row
        // is measured by its own glyphs.
        if (x + g.width * scale > gfx::kWidth - 4) {
            x = 4;
            y += rowHeight + 3;
            rowHeight = 0;
        }
        fill(s, x, y, x + g.width * scale - 1, y + g.height * scale - 1, kCellShade);
        // Each ink pixel becomes a square of scale by scale: at scale 3, column 2 covers x + 6 to
        // x + 8. The shade goes down first, or it would cover the ink.
        for (int r = 0; r < g.height; ++r)
            for (int i = 0; i < g.width; ++i)
                if (g.ink(i, r))
                    fill(s, x + i * scale, y + r * scale, x + (i + 1) * scale - 1,
                         y + (r + 1) * scale - 1, kInk);
        x += g.width * scale + 3;
        rowHeight = std::max(rowHeight, g.height * scale);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: font-sheet FILE.png [FONT]\n";
        return 2;
    }
    // atoi turns text that is no number into 0, which then goes through the same font lookup as a
    // real number.
    const int shown = argc == 3 ? std::atoi(argv[2]) : 31;
    if (gfx::fonts::storedFont(shown).empty()) {
        std::cerr << "font-sheet: no font " << argv[2] << " (31, 32, 34 or 35)\n";
        return 2;
    }
    gfx::FontKit kit;
    gfx::fonts::registerProgramFonts(kit);
    gfx::Surface s;
    // The paper covers the whole surface, so it has to be laid before any text or glyph.
    s.pixels.fill(kPaper);

    const std::string_view pangram =
        "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg."_cp;
    const std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz äöüß"_cp;
    const std::string_view signs = "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ »« ¿ µ°±"_cp;
    int y = 4;
    for (int id : {34, 31, 35, 32}) {
        // The step from line to line depends on the font. With three lines and a gap of 3 each,
        // the fonts take 54, 42, 42 and 30 pixels, so y ends at 172 and the glyph table starts at
        // 176.
        const int lineHeight = id == 34 ? 17 : id == 32 ? 9 : 13;
        for (std::string_view line : {pangram, alphabet, signs}) {
            kit.drawText(s, y, 4, kInk, id, id == 35 || id == 32 ? 0 : 1, line);
            y += lineHeight;
        }
        y += 3;
    }
    glyphTable(s, gfx::fonts::blockOf(gfx::fonts::storedFont(shown)), y + 4, 3);
    headless::writePng(s, argv[1]);
    return 0;
}

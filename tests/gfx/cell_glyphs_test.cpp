// The cell-text glyphs: blanks where the code page has none, the block and
// line pieces reaching the cell edges so that they join up with their
// neighbours, and letters that differ from each other.
#include "gfx/cell_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Glyph = std::array<uint8_t, 16>;

const Glyph& glyph(int code) { return gfx::kCellGlyphs.at(static_cast<std::size_t>(code)); }

bool blank(const Glyph& g) {
    for (uint8_t row : g)
        if (row != 0) return false;
    return true;
}

TEST(CellGlyphs, BlankCodesAreEmptyAndEveryOtherCodeDrawsSomething) {
    for (int code = 0; code < 256; ++code) {
        const bool shouldBeBlank = code == 0x00 || code == 0x20 || code == 0xFF;
        EXPECT_EQ(blank(glyph(code)), shouldBeBlank) << "code " << code;
    }
}

TEST(CellGlyphs, PrintableCharactersAreAllDifferent) {
    std::set<Glyph> seen;
    for (int code = 0x21; code < 0x7F; ++code)
        EXPECT_TRUE(seen.insert(glyph(code)).second) << "code " << code;
    // The umlauts and sharp s of German texts are glyphs of their own.
    for (const int code : {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1})
        EXPECT_TRUE(seen.insert(glyph(code)).second) << "code " << code;
}

TEST(CellGlyphs, BlocksFillTheirPartOfTheCell) {
    struct Case {
        unsigned char code;
        uint8_t top;     // rows 0..7
        uint8_t bottom;  // rows 8..15
    };
    const Case cases[] = {
        {0xDB, 0xFF, 0xFF},  // full block
        {0xDD, 0xF0, 0xF0},  // left half
        {0xDE, 0x0F, 0x0F},  // right half
        {0xDC, 0x00, 0xFF},  // lower half
    };
    for (const Case& c : cases) {
        for (std::size_t row = 0; row < 16; ++row) {
            const uint8_t expected = row < 8 ? c.top : c.bottom;
            EXPECT_EQ(glyph(c.code)[row], expected) << "code " << int(c.code) << " row " << row;
        }
    }
    // The upper half block covers the top rows and leaves the bottom empty.
    EXPECT_EQ(glyph(0xDF)[0], 0xFF);
    EXPECT_EQ(glyph(0xDF)[15], 0x00);
}

TEST(CellGlyphs, LinePiecesReachTheEdgesTheyConnectTo) {
    struct Case {
        unsigned char code;
        bool up, down, left, right;
    };
    const Case cases[] = {
        {0xB3, true, true, false, false},  // single vertical
        {0xC4, false, false, true, true},  // single horizontal
        {0xDA, false, true, false, true},  // single down and right
        {0xD9, true, false, true, false},  // single up and left
        {0xC5, true, true, true, true},    // single cross
        {0xBA, true, true, false, false},  // double vertical
        {0xCD, false, false, true, true},  // double horizontal
        {0xC9, false, true, false, true},  // double down and right
        {0xBC, true, false, true, false},  // double up and left
        {0xCE, true, true, true, true},    // double cross
    };
    for (const Case& c : cases) {
        const Glyph& g = glyph(c.code);
        bool leftEdge = false, rightEdge = false;
        for (uint8_t row : g) {
            leftEdge = leftEdge || (row & 0x80);
            rightEdge = rightEdge || (row & 0x01);
        }
        EXPECT_EQ(g[0] != 0, c.up) << "code " << int(c.code);
        EXPECT_EQ(g[15] != 0, c.down) << "code " << int(c.code);
        EXPECT_EQ(leftEdge, c.left) << "code " << int(c.code);
        EXPECT_EQ(rightEdge, c.right) << "code " << int(c.code);
    }
    // Double lines are two strokes, single ones one.
    EXPECT_EQ(__builtin_popcount(glyph(0xBA)[0]), 2 * __builtin_popcount(glyph(0xB3)[0]));
}

}  // namespace

// The kit on its own: the graphics buffer, the registry and drawText, on a
// small font built for the test and on the program's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gfx/font_kit.h"
#include "gfx/fonts/font_block.h"
#include "gfx/fonts/fonts.h"

namespace {

using gfx::FontKit;
using gfx::Surface;
using gfx::fonts::FontDesign;
using gfx::fonts::Glyph;

// Codes 1 and 2 of a four-code font; code 0 and 3 stay blank records.
FontDesign smallDesign() {
    // The two glyphs differ in width, 3 and 5, and in ink, 4 and 10 pixels, so a sum tells which
    // of them were measured or drawn. The last column of code 2 is blank but counts in its width.
    FontDesign d;
    d.id = 40;
    d.header = {8, 8, 3, 0, 256, 4, 0, 0, 7, 0, 1, 8, 32, 32, 16, 1, 16};
    d.blockLength = 800;
    d.glyphs[1] = Glyph{{"#..", "##.", "#.."}};
    d.glyphs[2] = Glyph{{"####.", "#..#.", "####."}};
    return d;
}

std::vector<uint8_t> smallBlock() { return gfx::fonts::encodeFontBlock(smallDesign()); }

// ASSERT_TRUE returns from the function it stands in, which a constructor doesn't allow. This
// wrapper lets the fixture's constructor use it.
void registerProgramFonts(FontKit& kit) { ASSERT_TRUE(gfx::fonts::registerProgramFonts(kit)); }

// Counts pixels other than 0, so it fits only surfaces that start blank and text drawn in a colour
// other than 0.
std::size_t inkCount(const Surface& s) {
    return static_cast<std::size_t>(
        std::count_if(s.pixels.begin(), s.pixels.end(), [](uint8_t p) { return p != 0; }));
}

TEST(FontKitBuffer, InitRunsTheConfigurationOnceAndTheBufferCanFail) {
    FontKit kit;
    int calls = 0;
    kit.kitInit([&] {
        ++calls;
        // The callback runs inside kitInit, before any buffer exists. The buffer it asks for is
        // still there after kitInit returns.
        EXPECT_EQ(kit.kitBufferSize(), 0);
        EXPECT_EQ(kit.allocKitBuffer(32768), 0);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kit.kitBufferSize(), 32768);

    // A new request releases the old buffer first, also when it fails.
    kit.failNextAllocations(1);
    EXPECT_EQ(kit.allocKitBuffer(1024), FontKit::kOutOfMemory);
    EXPECT_EQ(kit.kitBufferSize(), 0);
    // The forced failure is used up by one request, so the same size now succeeds.
    EXPECT_EQ(kit.allocKitBuffer(1024), 0);
    EXPECT_EQ(kit.kitBufferSize(), 1024);
    // The size is a 16-bit quantity.
    EXPECT_EQ(kit.allocKitBuffer(70000), FontKit::kOutOfMemory);
    // Both sizes are refused outright: 70000 is not cut down to its low 16 bits, 4464. The 1024
    // bytes from before are gone all the same, as the size of 0 below shows.
    EXPECT_EQ(kit.allocKitBuffer(0), FontKit::kOutOfMemory);
    EXPECT_EQ(kit.kitBufferSize(), 0);
}

TEST(FontKitRegistry, IdsCountByTheirLowEightBitsFromThirtyOn) {
    const std::vector<uint8_t> block = smallBlock();
    FontKit kit;
    kit.selectFontId(29);
    EXPECT_FALSE(kit.registerFont(block));
    // 296 and 40 share their low eight bits, and so do 552 and -216 further down, so all of them
    // name font 40. Id 29 is refused because it is below 30.
    kit.selectFontId(256 + 40);
    EXPECT_TRUE(kit.registerFont(block));
    EXPECT_TRUE(kit.hasFont(40));
    EXPECT_TRUE(kit.hasFont(40 + 512));
    EXPECT_FALSE(kit.hasFont(33));
    EXPECT_EQ(kit.textWidth(40, 0, "\x01\x02"), 3 + 5);
    // Spacing follows every glyph, the last one too: 3 + 1 + 5 + 1 = 10.
    EXPECT_EQ(kit.textWidth(40 - 256, 1, "\x01\x02"), 3 + 5 + 2);

    // Registering again replaces the font.
    FontDesign wider = smallDesign();
    wider.glyphs[1] = Glyph{{"#......"}};
    const std::vector<uint8_t> other = gfx::fonts::encodeFontBlock(wider);
    kit.selectFontId(40);
    EXPECT_TRUE(kit.registerFont(other));
    EXPECT_EQ(kit.textWidth(40, 0, "\x01"), 7);
}

TEST(FontKitRegistry, AFontWithoutCharactersDrawsNothing) {
    FontDesign d = smallDesign();
    d.header[gfx::fonts::kCharacterCountWord] = 0;
    d.glyphs.clear();
    // With no records, the block is just the header, the table and the trailer.
    d.blockLength = gfx::fonts::kRecordsOffset + gfx::fonts::kTrailerSize;
    const std::vector<uint8_t> block = gfx::fonts::encodeFontBlock(d);
    FontKit kit;
    kit.selectFontId(50);
    // The block is well formed, so registering succeeds, yet hasFont answers false because there
    // is nothing to draw.
    EXPECT_TRUE(kit.registerFont(block));
    EXPECT_FALSE(kit.hasFont(50));
    Surface s;
    kit.drawText(s, 10, 10, 15, 50, 0, "\x01\x02");
    EXPECT_EQ(inkCount(s), 0u);
    EXPECT_EQ(kit.textWidth(50, 1, "abc"), 0);
}

// Each case breaks one thing of an otherwise valid block.
TEST(FontKitRegistry, MalformedBlocksAreRefused) {
    const std::vector<uint8_t> good = smallBlock();
    ASSERT_TRUE(gfx::fonts::isValidFontBlock(good));
    const auto setWord = [](std::vector<uint8_t>& b, std::size_t offset, std::size_t v) {
        // Words are stored low byte first, the order in which wordAt reads them.
        b[offset] = static_cast<uint8_t>(v & 0xFF);
        b[offset + 1] = static_cast<uint8_t>(v >> 8);
    };
    const std::size_t table = gfx::fonts::kTableOffset;
    // Entry c of the table is at table + 2 * c. Entry 1 is the record of code 1, and entry 4 of
    // this four-code font is the end of the records.
    const std::size_t record1 = gfx::fonts::wordAt(good, table + 2);
    const std::size_t end = gfx::fonts::wordAt(good, table + 2 * 4);

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> breakIt;
    };
    // Header word n is at byte 2 * n, so offset 4 is the type, 8 the number of slots and 10 the
    // number of characters.
    const Case cases[] = {
        {"shorter than the offset table", [](auto& b) { b.resize(600); }},
        {"not the proportional type", [&](auto& b) { setWord(b, 4, 2); }},
        {"more characters than slots", [&](auto& b) { setWord(b, 10, 300); }},
        {"more slots than the table holds",
         [&](auto& b) {
             // Both words are raised, so that 260 characters still fit the 300 slots and the block
             // isn't refused for the reason of the case before.
             setWord(b, 8, 300);
             setWord(b, 10, 260);
         }},
        {"a record inside the offset table", [&](auto& b) { setWord(b, table + 2, 100); }},
        {"a record behind the block", [&](auto& b) { setWord(b, table + 2, 60000); }},
        {"the end of the records behind the block", [&](auto& b) { setWord(b, table + 8, 5000); }},
        {"a record running past the end", [&](auto& b) { b[record1 + 1] = 255; }},
        {"a glyph of width 0", [&](auto& b) { b[record1] = 0; }},
        {"a glyph of height 0", [&](auto& b) { b[record1 + 1] = 0; }},
        {"the last record cut off", [&](auto& b) { setWord(b, table + 8, end - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so that only its own change can be the reason for
        // the refusal.
        std::vector<uint8_t> bad = good;
        c.breakIt(bad);
        EXPECT_FALSE(gfx::fonts::isValidFontBlock(bad));
        FontKit kit;
        kit.selectFontId(40);
        EXPECT_FALSE(kit.registerFont(bad));
        EXPECT_FALSE(kit.hasFont(40));
    }
    FontKit kit;
    kit.selectFontId(40);
    EXPECT_FALSE(kit.registerFont({}));
}

TEST(FontKitDrawing, GlyphsAreTransparentAndTakeTheLowFourBitsOfTheColour) {
    const std::vector<uint8_t> block = smallBlock();
    FontKit kit;
    kit.selectFontId(40);
    ASSERT_TRUE(kit.registerFont(block));
    Surface s;
    // On a ground of 5, a glyph that painted its blank pixels would show up as 0.
    s.pixels.fill(5);
    // The row comes before the column: the text starts at y 20, x 100. Colour 63 is drawn as 63 &
    // 15 = 15.
    kit.drawText(s, 20, 100, 63, 40, 1, "\x01\x03\x02");
    // "#.." "##." "#.." at x 100, the blank code 3 (width 1) and the
    // spacing after both, then code 2 at 100 + 4 + 2.
    const std::vector<std::string> expected = {"#.....####", "##....#..#", "#.....####"};
    for (int r = 0; const std::string& row : expected) {
        for (int i = 0; const char c : row) {
            EXPECT_EQ(s.at(100 + i, 20 + r), c == '#' ? 15 : 5) << i << "," << r;
            ++i;
        }
        ++r;
    }
    // Counting over the whole surface shows that nothing was drawn outside the 10 x 3 pixels
    // compared above.
    EXPECT_EQ(std::count(s.pixels.begin(), s.pixels.end(), 15), 4 + 10);

    // Bits behind a glyph's width are padding and never drawn.
    std::vector<uint8_t> padded = block;
    const std::size_t record1 = gfx::fonts::wordAt(padded, gfx::fonts::kTableOffset + 2);
    // A row of this glyph is one byte behind the width and height bytes. Its three columns use the
    // top three bits, and 0x1F sets the five below them.
    for (std::size_t r = 0; r < 3; ++r) padded[record1 + 2 + r] |= 0x1F;
    kit.registerFont(padded);
    Surface clean;
    kit.drawText(clean, 20, 100, 15, 40, 0, "\x01");
    EXPECT_EQ(std::count(clean.pixels.begin(), clean.pixels.end(), 15), 4);
}

class ProgramFonts : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so no test sees fonts that another one registered.
    ProgramFonts() { registerProgramFonts(kit); }

    Surface drawn(int y, int x, int font, int spacing, std::string_view text) const {
        Surface s;
        kit.drawText(s, y, x, 15, font, spacing, text);
        return s;
    }

    FontKit kit;
};

TEST_F(ProgramFonts, EmptyTextsAndUnregisteredIdsDrawNothing) {
    EXPECT_EQ(inkCount(drawn(100, 100, 31, 1, "")), 0u);
    EXPECT_EQ(inkCount(drawn(100, 100, 33, 1, "Text")), 0u);
    // Id 33 is in the valid range but has no font, while 7 is below the range. The last line shows
    // that the same call does draw with a registered font.
    EXPECT_EQ(inkCount(drawn(100, 100, 7, 1, "Text")), 0u);
    EXPECT_GT(inkCount(drawn(100, 100, 31, 1, "Text")), 0u);
}

TEST_F(ProgramFonts, CodesBeyondTheCharacterCountAreSkippedWithoutAGap) {
    for (int font : {34, 35}) {
        // The literal is split because B is a hex digit and would be read as part of the \xe6
        // escape.
        EXPECT_EQ(drawn(50, 20, font, 1,
                        "A\xe6"
                        "B")
                      .pixels,
                  drawn(50, 20, font, 1, "AB").pixels)
            << font;
        // Codes 230 and 255 are both past the 226 characters, and with spacing 1 the equal widths
        // show that skipped codes add no spacing either.
        EXPECT_EQ(kit.textWidth(font, 1, "A\xe6\xff"), kit.textWidth(font, 1, "A"));
    }
    // Fonts 31 and 32 draw all 256 codes.
    EXPECT_GT(kit.textWidth(32, 0, "\xe6"), 0);
}

TEST_F(ProgramFonts, SpacingAddsOneColumnAfterEveryGlyph) {
    const std::string text = "Wert 0";
    const Surface tight = drawn(200, 10, 35, 0, text);
    const Surface spaced = drawn(200, 10, 35, 1, text);
    EXPECT_EQ(kit.textWidth(35, 1, text), kit.textWidth(35, 0, text) + int(text.size()));
    // With spacing 1 each glyph stands one column further right per glyph
    // before it.
    Surface expected;
    int x = 10;
    for (std::size_t i = 0; i < text.size(); ++i) {
        kit.drawText(expected, 200, x, 15, 35, 0, text.substr(i, 1));
        // The width is taken without spacing and the one column added by hand, so the expected
        // picture doesn't depend on the spacing under test.
        x += kit.textWidth(35, 0, text.substr(i, 1)) + 1;
    }
    EXPECT_EQ(spaced.pixels, expected.pixels);
    EXPECT_NE(spaced.pixels, tight.pixels);
}

TEST_F(ProgramFonts, TextIsCutAtTheEdgesOfTheSurface) {
    const std::string text = "MMMMWWWW";
    const Surface whole = drawn(100, 0, 31, 1, text);
    // At x 630 only the first ten columns show, nothing wraps round.
    const Surface cut = drawn(100, 630, 31, 1, text);
    for (int y = 0; y < gfx::kHeight; ++y)
        for (int x = 0; x < gfx::kWidth; ++x)
            EXPECT_EQ(cut.at(x, y), x >= 630 ? whole.at(x - 630, y) : 0) << x << "," << y;
    // The same at the left, top and bottom edges.
    const Surface left = drawn(100, -5, 31, 1, text);
    // Column x of the shifted text is column x + 5 of the whole one, so the loop stops five
    // columns early to stay on the surface.
    for (int x = 0; x + 5 < gfx::kWidth; ++x)
        for (int y = 100; y < 112; ++y)
            EXPECT_EQ(left.at(x, y), whole.at(x + 5, y)) << x << "," << y;
    // The text now starts at row 475 instead of 100, hence the 375 below.
    const Surface bottom = drawn(475, 0, 31, 1, text);
    for (int y = 475; y < gfx::kHeight; ++y)
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(bottom.at(x, y), whole.at(x, y - 375)) << x << "," << y;
    // The lowest descenders of font 31 ink row 11 of the cell, which lands at -9, so the whole
    // text is above the surface.
    EXPECT_EQ(inkCount(drawn(-20, 0, 31, 1, text)), 0u);
}

TEST_F(ProgramFonts, AnyBytesAnywhereNeverCrash) {
    // The fixed seed repeats the same texts and places in every run, so a failure can be
    // reproduced.
    std::mt19937 random(4);
    // The values lie on and beside the edges and at the ends of int, where adding a glyph's width
    // to the position could overflow.
    const int places[] = {INT_MIN, -100000, -300, -1,  0,      1,      320,
                          639,     640,     479,  480, 100000, INT_MAX};
    Surface s;
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 40, '\0');
        for (char& c : text) c = static_cast<char>(random());
        const int x = places[random() % std::size(places)];
        const int y = places[random() % std::size(places)];
        // The remainder is made an int before the subtraction, since an unsigned one would wrap
        // instead of going below 0. Ids run from -20 to 279, which covers both ends of the
        // eight-bit range.
        const int font = static_cast<int>(random() % 300) - 20;
        const int spacing = static_cast<int>(random() % 600) - 300;
        kit.drawText(s, y, x, static_cast<int>(random()), font, spacing, text);
        kit.textWidth(font, spacing, text);
    }
    SUCCEED();
}

}  // namespace

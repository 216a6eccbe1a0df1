// The four fonts of the program: their blocks, built from the glyph
// sources, and the metrics the screens are laid out for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/fonts/font_block.h"
#include "gfx/fonts/fonts.h"
#include "gfx/fonts/glyph_source.h"

namespace {

using gfx::fonts::Glyph;

constexpr int kFontIds[] = {31, 32, 34, 35};

// The stored form has a 16-bit length in front of the block. Offsets in these tests count from
// behind that word.
std::span<const uint8_t> blockOf(int id) { return gfx::fonts::blockOf(gfx::fonts::storedFont(id)); }

// Binary mode keeps the bytes as they are, which the comparison with the .fnt files needs. A file
// that can't be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

gfx::fonts::FontDesign sourceOf(int id) {
    return gfx::fonts::parseGlyphSource(readFile(std::string(DIGITRANS_SOURCE_DIR) +
                                                 "/gfx/fonts/font" + std::to_string(id) + ".txt"));
}

// The code has to be below the font's character count, so callers stay under 226 for fonts 34 and
// 35.
Glyph glyphOf(int id, int code) {
    return gfx::fonts::glyphOf(gfx::fonts::glyphRecord(blockOf(id), code));
}

// First and last row and column with ink; nullopt for a blank glyph.
struct InkBox {
    int top, bottom, left, right;
};
std::optional<InkBox> inkBox(const Glyph& g) {
    std::optional<InkBox> box;
    for (int r = 0; r < g.height(); ++r)
        for (int i = 0; i < g.width(); ++i)
            if (g.ink(i, r)) {
                // The first inked pixel sets all four edges, so no start values are needed. The
                // rows "#..", "##.", "#.." give top 0, bottom 2, left 0 and right 1.
                if (!box) box = InkBox{r, r, i, i};
                box->top = std::min(box->top, r);
                box->bottom = std::max(box->bottom, r);
                box->left = std::min(box->left, i);
                box->right = std::max(box->right, i);
            }
    return box;
}

// One row stays even if it is blank, because the width of a glyph is kept in its rows and a record
// of height 0 is not valid. The rows "##", "..", ".." become "##", and two blank rows become one.
Glyph withoutTrailingBlankRows(Glyph g) {
    while (g.rows.size() > 1 && g.rows.back().find('#') == std::string::npos) g.rows.pop_back();
    return g;
}

TEST(FontBlocks, HeaderFieldsAndLengthsAreThoseOfTheFormat) {
    struct Expected {
        int id;
        std::array<uint16_t, 17> header;
        std::size_t length;
    };
    const Expected fonts[] = {
        {31, {19, 14, 3, 0, 256, 256, 184, 0, 7, 0, 3, 42, 32, 32, 16, 1, 16}, 4617},
        {32, {14, 8, 3, 0, 256, 256, 182, 0, 7, 0, 2, 16, 32, 32, 16, 1, 16}, 3270},
        {34, {2, 1, 3, 0, 256, 226, 126, 0, 7, 0, 1, 1, 32, 32, 16, 1, 16}, 3839},
        {35, {6, 12, 3, 0, 256, 226, 35, 0, 7, 0, 1, 12, 32, 32, 16, 1, 16}, 2595},
    };
    std::vector<uint8_t> firstTag;
    for (const Expected& f : fonts) {
        SCOPED_TRACE(f.id);
        const std::span<const uint8_t> stored = gfx::fonts::storedFont(f.id);
        const std::span<const uint8_t> block = blockOf(f.id);
        ASSERT_EQ(block.size(), f.length);
        EXPECT_EQ(stored.size(), f.length + 2);
        EXPECT_EQ(gfx::fonts::wordAt(stored, 0), f.length);
        for (std::size_t i = 0; i < f.header.size(); ++i)
            EXPECT_EQ(gfx::fonts::wordAt(block, 2 * i), f.header[i]) << "word " << i;
        // The 17 header words take bytes 0 to 33 and the offset table starts at 100. Between them
        // only the tag, bytes 42 to 61, may be other than zero.
        for (std::size_t offset = 34; offset < 100; ++offset)
            if (offset < 42 || offset >= 62) {
                EXPECT_EQ(block[offset], 0) << offset;
            }
        // The tag: ten characters in 16-bit units, the same in every font.
        const std::vector<uint8_t> tag(block.begin() + 42, block.begin() + 62);
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_GE(tag[2 * i], 32);
            EXPECT_EQ(tag[2 * i + 1], 0);
        }
        // The first font supplies the tag that the later ones are compared with, so its own
        // comparison is trivially true.
        if (firstTag.empty()) firstTag = tag;
        EXPECT_EQ(tag, firstTag);

        // Word c of the offset table, which starts at byte 100.
        const auto tableWord = [&](int c) {
            return gfx::fonts::wordAt(block, 100 + 2 * static_cast<std::size_t>(c));
        };
        // Word 5 is the character count n. The table has one entry more than there are characters:
        // entry n is where the last record ends, so the size of every record follows from two
        // neighbouring entries.
        const int n = f.header[5];
        const std::size_t end = tableWord(n);
        EXPECT_EQ(end + 100, f.length) << "word n ends the records, the trailer follows";
        // The table holds 260 words, 100 + 2 * 260 = 620, and the first record follows at once.
        // Offsets count from the start of the block, not from the table.
        EXPECT_EQ(tableWord(0), 620);
        // Even a font of 256 characters uses no entry past 256, so the last three stay zero.
        for (int c = 257; c < 260; ++c) EXPECT_EQ(tableWord(c), 0);
        for (int c = 1; c <= n; ++c) {
            const std::size_t previous = tableWord(c - 1);
            const Glyph g = glyphOf(f.id, c - 1);
            // A record is a width byte, a height byte and the rows, each padded to whole bytes. A
            // glyph 9 wide and 12 high takes (9 + 7) / 8 = 2 bytes a row and 2 + 24 = 26 in all.
            // Comparing with the next table entry rules out gaps and overlaps.
            const std::size_t recordSize =
                2 + static_cast<std::size_t>((g.width() + 7) / 8 * g.height());
            ASSERT_EQ(tableWord(c), previous + recordSize)
                << "records follow each other in code order, " << c;
        }
        EXPECT_TRUE(gfx::fonts::isValidFontBlock(block));
    }
    // An id without a font gives an empty span, which callers can test for.
    EXPECT_TRUE(gfx::fonts::storedFont(33).empty());
}

TEST(FontBlocks, TheBuildWritesEachBlockAsAFile) {
    for (int id : kFontIds) {
        const std::string file = readFile(std::string(DIGITRANS_BINARY_DIR) + "/fonts/font" +
                                          std::to_string(id) + ".fnt");
        // The file holds the block alone, without the length word of the stored form.
        const std::span<const uint8_t> block = blockOf(id);
        EXPECT_EQ(file, std::string(block.begin(), block.end())) << id;
    }
}

TEST(FontBlocks, GlyphSourcesComeBackUnchangedFromTheBlocks) {
    for (int id : kFontIds) {
        SCOPED_TRACE(id);
        const gfx::fonts::FontDesign design = sourceOf(id);
        const std::vector<uint8_t> encoded = gfx::fonts::encodeFontBlock(design);
        const std::span<const uint8_t> built = blockOf(id);
        // The form of std::equal with both ends also fails when the lengths differ.
        EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), built.begin(), built.end()));
        // Encoding drops blank rows at the foot of a glyph, so the source glyph is trimmed the
        // same way before it is compared with the decoded one.
        for (const auto& [code, glyph] : design.glyphs)
            EXPECT_EQ(glyphOf(id, code), withoutTrailingBlankRows(glyph)) << "code " << code;
        // Codes that the source leaves out still get a record, since the table needs an entry for
        // each, but it must be blank.
        for (int code = 0; code < design.characterCount(); ++code)
            if (!design.glyphs.count(code)) {
                EXPECT_FALSE(inkBox(glyphOf(id, code))) << code;
            }
    }
}

TEST(GlyphSource, FaultsNameTheirLine) {
    const std::string head =
        "font 40\nheader 0 0 3 0 256 4 0 0 7 0 1 8 32 32 16 1 16\nlength 800\n";
    const std::pair<std::string, std::string> cases[] = {
        {head + "glyph 1\n##\n#\n", "line 6"}, {head + "glyph 1\n##\n\nglyph 1\n#\n", "line 7"},
        {head + "glyph 300\n#\n", "line 4"},   {head + "colour 3\n", "line 4"},
        {"font 40\nlength 800\n", "header"},
    };
    for (const auto& [source, where] : cases) {
        // The message matters as well as the throw, so the exception is caught by hand. The
        // failure line is reached only if the parser accepts the source.
        try {
            gfx::fonts::parseGlyphSource(source);
            ADD_FAILURE() << source;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
    gfx::fonts::FontDesign tooMuch = gfx::fonts::parseGlyphSource(head + "glyph 1\n#\n");
    // The records start at 620 and the trailer takes 100 bytes, so 700 is too short whatever the
    // glyphs need. The 70000 below fails at the other end: it doesn't fit the 16-bit length, which
    // stops at 65535.
    tooMuch.blockLength = 700;
    EXPECT_THROW(gfx::fonts::encodeFontBlock(tooMuch), std::runtime_error);
    tooMuch.blockLength = 70000;
    EXPECT_THROW(gfx::fonts::encodeFontBlock(tooMuch), std::runtime_error);
}

// Only the first byte of ch counts. The result is the width in the glyph's record, without the
// spacing that drawText adds.
int advance(int id, std::string_view ch) {
    return glyphOf(id, static_cast<unsigned char>(ch[0])).width();
}

TEST(FontMetrics, StatedWidths) {
    for (char d = '0'; d <= '9'; ++d) {
        const std::string digit(1, d);
        EXPECT_EQ(advance(31, digit), 7) << d;
        EXPECT_EQ(advance(32, digit), 6) << d;
        EXPECT_EQ(advance(34, digit), 7) << d;
        EXPECT_EQ(advance(35, digit), 6) << d;
    }
    EXPECT_EQ(advance(31, "A"), 9);
    EXPECT_EQ(advance(31, "i"), 3);
    EXPECT_EQ(advance(31, " "), 4);
    EXPECT_EQ(advance(32, "i"), 2);
    EXPECT_EQ(advance(32, " "), 4);
    EXPECT_EQ(advance(34, "W"), 15);
    EXPECT_EQ(advance(34, " "), 8);
    EXPECT_EQ(advance(35, "W"), 12);
    EXPECT_EQ(advance(35, "i"), 2);
    EXPECT_EQ(advance(35, " "), 3);
    int sixWide = 0;
    for (int c = 33; c < 127; ++c) {
        const std::string ch(1, static_cast<char>(c));
        EXPECT_GE(advance(31, ch), 3) << ch;
        EXPECT_LE(advance(31, ch), 12) << ch;
        EXPECT_GE(advance(34, ch), 2) << ch;
        EXPECT_LE(advance(34, ch), 15) << ch;
        // The comparison adds 0 or 1. Codes 33 to 126 are 94 characters, so at least 48 have to be
        // 6 wide.
        sixWide += advance(32, ch) == 6;
    }
    EXPECT_GT(sixWide, 94 / 2) << "most glyphs of font 32 are 6 wide";
}

// Rows of the cell in which capitals, the x-height and the descenders ink.
struct VerticalMetrics {
    // Rows count from 0 at the top of the cell and are inclusive: capitals of font 31 ink rows 1
    // to 9, nine rows, and its descenders reach two rows below the baseline.
    int id, capTop, baseline, xTop, descender;
};
constexpr VerticalMetrics kVertical[] = {
    {31, 1, 9, 4, 11},
    {32, 0, 6, 2, 7},
    {34, 3, 12, 6, 15},
    {35, 1, 9, 4, 11},
};

TEST(FontMetrics, CapitalsXHeightAndDescendersSitOnTheirRows) {
    for (const VerticalMetrics& v : kVertical) {
        SCOPED_TRACE(v.id);
        // Q, f, i, j and t are in none of the lists of this test, so their rows are not fixed
        // here.
        for (std::string_view letters : {"ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789", "bdhkl"}) {
            for (char c : letters) {
                const auto box = inkBox(glyphOf(v.id, static_cast<unsigned char>(c)));
                // The box is dereferenced next, so a blank glyph has to end the test here.
                ASSERT_TRUE(box) << c;
                EXPECT_EQ(box->top, v.capTop) << c;
                EXPECT_EQ(box->bottom, v.baseline) << c;
            }
        }
        for (char c : std::string_view("acemnorsuvwxz")) {
            const auto box = inkBox(glyphOf(v.id, static_cast<unsigned char>(c)));
            EXPECT_EQ(box->top, v.xTop) << c;
            EXPECT_EQ(box->bottom, v.baseline) << c;
        }
        for (char c : std::string_view("gpqy")) {
            const auto box = inkBox(glyphOf(v.id, static_cast<unsigned char>(c)));
            EXPECT_EQ(box->top, v.xTop) << c;
            EXPECT_EQ(box->bottom, v.descender) << c;
        }
        // The _cp literals are in the code page of the fonts, where each of these letters is one
        // byte, so s[0] is the whole character. Only the foot is checked, because the dots and the
        // letter shapes start at different rows.
        for (std::string_view s : {"ä"_cp, "ö"_cp, "ü"_cp, "Ä"_cp, "Ö"_cp, "Ü"_cp, "ß"_cp}) {
            const auto box = inkBox(glyphOf(v.id, static_cast<unsigned char>(s[0])));
            ASSERT_TRUE(box) << cp437::toUtf8(s);
            EXPECT_EQ(box->bottom, v.baseline) << cp437::toUtf8(s);
        }
    }
}

// Lengths of the ink runs in one row of a glyph.
std::vector<int> inkRuns(const std::string& row) {
    std::vector<int> runs;
    int run = 0;
    // The added "." closes a run that reaches the last column: "##.#" gives 2 and 1, where the
    // final 1 would otherwise be lost.
    for (const char c : row + ".") {
        if (c == '#') {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(FontMetrics, BoldFontsHaveTwoPixelStemsAndThinFontsOne) {
    const std::pair<int, int> strokes[] = {{31, 2}, {32, 1}, {34, 2}, {35, 1}};
    for (const auto& [id, stroke] : strokes) {
        // The stems of these glyphs stand alone in the middle row of the
        // capitals.
        for (char c : std::string_view("HILTUdhlnu01")) {
            const Glyph g = glyphOf(id, static_cast<unsigned char>(c));
            // Dereferencing the result relies on every id in strokes having an entry in kVertical.
            // The capture id = id makes a copy, as a structured binding can't be captured by name
            // before C++20.
            const VerticalMetrics v =
                *std::find_if(std::begin(kVertical), std::end(kVertical),
                              [id = id](const auto& m) { return m.id == id; });
            // The row lies between the top of the small letters and the baseline, so one row
            // serves both cases. For font 31 it is (4 + 1 + 9) / 2 = 7, for font 32 it is 9 / 2 =
            // 4, rounded down.
            const int row = (v.xTop + 1 + v.baseline) / 2;
            for (int run : inkRuns(g.rows[static_cast<std::size_t>(row)]))
                EXPECT_EQ(run, stroke) << "font " << id << ", " << c << ", row " << row;
        }
    }
}

TEST(FontMetrics, EveryCharacterTheScreensUseHasInk) {
    const std::string german{"äöüÄÖÜß»«─┘¿"_cp};
    // These have codes from 230 to 249, past the 226 characters of fonts 34 and 35. The ß, code
    // 225, is the last one that those fonts can hold.
    const std::string onlyFullFonts{"µ°±∙"_cp};
    for (int id : kFontIds) {
        std::string used = german;
        for (int c = 33; c < 127; ++c) used += static_cast<char>(c);
        if (id == 31 || id == 32) used += onlyFullFonts;
        for (char c : used)
            EXPECT_TRUE(inkBox(glyphOf(id, static_cast<unsigned char>(c))))
                << "font " << id << ", code " << int(static_cast<unsigned char>(c));
    }
}

TEST(FontMetrics, SymbolGlyphsHaveTheirSizes) {
    struct Symbol {
        int id, code, inkWidth, inkHeight;
    };
    const Symbol symbols[] = {
        {31, 7, 4, 7},  {31, 8, 4, 7},   {31, 13, 8, 9},  {31, 14, 8, 9}, {31, 18, 11, 11},
        {31, 21, 7, 7}, {31, 22, 7, 7},  {31, 23, 7, 7},  {31, 24, 7, 7}, {31, 27, 7, 5},
        {31, 28, 7, 5}, {31, 197, 6, 5}, {31, 168, 6, 9}, {32, 24, 5, 7}, {32, 25, 5, 7},
        {32, 26, 5, 5}, {32, 27, 5, 5},
    };
    for (const Symbol& s : symbols) {
        SCOPED_TRACE(testing::Message() << "font " << s.id << ", code " << s.code);
        const Glyph g = glyphOf(s.id, s.code);
        const auto box = inkBox(g);
        ASSERT_TRUE(box);
        // Both edges of the box are inclusive, hence the + 1: columns 0 to 3 are 4 wide.
        EXPECT_EQ(box->right - box->left + 1, s.inkWidth);
        EXPECT_EQ(box->bottom - box->top + 1, s.inkHeight);
    }
    // The small triangles are 5 x 7 records, the key cap is an outline.
    EXPECT_EQ(glyphOf(31, 7).width(), 5);
    EXPECT_EQ(glyphOf(31, 7).height(), 7);
    const Glyph cap = glyphOf(31, 18);
    // The row inks columns 0 and 10 alone, the two sides of the outline, and column 11 stays blank
    // as the gap to the next glyph.
    EXPECT_EQ(cap.rows[5], "#.........#.");
}

}  // namespace

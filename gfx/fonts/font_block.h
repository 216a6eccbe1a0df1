// The font block format: a 620-byte head (header fields, tag and a
// 260-word offset table), the glyph records in code order and a 100-byte
// trailer. All multi-byte fields are 16-bit little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace gfx::fonts {

inline constexpr std::size_t kHeaderWords = 17;   // the fields at offsets 0 to 32
inline constexpr std::size_t kTagOffset = 42;     // ten characters as 16-bit units
inline constexpr std::size_t kTableOffset = 100;  // the offset table
inline constexpr std::size_t kTableWords = 260;
inline constexpr std::size_t kRecordsOffset = kTableOffset + 2 * kTableWords;  // 620
inline constexpr std::size_t kTrailerSize = 100;
inline constexpr int kProportionalType = 3;

// Word indices of the header fields that text output reads.
inline constexpr int kTypeWord = 2;
inline constexpr int kSlotCountWord = 4;
inline constexpr int kCharacterCountWord = 5;

// The tag our four fonts carry.
inline constexpr char kFontTag[] = "DIGITRANS1";

// One glyph as rows of '#' (ink) and '.' (blank), all of the glyph's width.
struct Glyph {
    std::vector<std::string> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    bool ink(int column, int row) const {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
    }
    bool operator==(const Glyph&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Glyph& g);  // its rows, parted by "/"

// A font as its source describes it. Codes below the character count that
// have no glyph get a blank 1 x 1 record; the records of such codes also
// absorb the blank rows that bring the block to its stated length.
struct FontDesign {
    int id = 0;
    std::array<uint16_t, kHeaderWords> header{};
    std::size_t blockLength = 0;
    std::map<int, Glyph> glyphs;

    int characterCount() const { return header[kCharacterCountWord]; }
};

// The block of a design. Glyph records lose their trailing blank rows (text
// is transparent, so they never show). Throws std::runtime_error when the
// glyphs do not fit into the stated length or a glyph is out of range.
std::vector<uint8_t> encodeFontBlock(const FontDesign& design);

// True if text output can read every glyph record of the block without
// leaving it: the offset table and each record of codes 0 to n - 1 lie
// inside the block, n is at most the slot count, widths and heights are
// at least 1, and the font is of the proportional type.
bool isValidFontBlock(std::span<const uint8_t> block);

uint16_t wordAt(std::span<const uint8_t> block, std::size_t offset);
inline int characterCount(std::span<const uint8_t> block) {
    return wordAt(block, 2 * kCharacterCountWord);
}

// A glyph record inside a valid block.
struct GlyphRecord {
    int width = 0;
    int height = 0;
    const uint8_t* rows = nullptr;

    int bytesPerRow() const { return (width + 7) / 8; }
    bool ink(int column, int row) const {
        return (rows[row * bytesPerRow() + column / 8] >> (7 - column % 8)) & 1;
    }
};

// The record of code (below the character count) in a valid block.
GlyphRecord glyphRecord(std::span<const uint8_t> block, int code);

// The glyph of a record as rows of '#' and '.'.
Glyph glyphOf(const GlyphRecord& record);

}  // namespace gfx::fonts

/*
 * Builds font blocks from designs and reads them back. encodeFontBlock settles every glyph record
 * first, pads blank ones until the sizes add up to the stated length, and only then writes header,
 * tag, records and offset table. On the reading side isValidFontBlock has to come first, because
 * wordAt, glyphRecord and glyphOf index the bytes unchecked. glyphRecord gives a view into the
 * block, which glyphOf expands into text rows.
 */
#include "gfx/fonts/font_block.h"

#include <ostream>
#include <stdexcept>

namespace gfx::fonts {

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    for (std::size_t r = 0; r < g.rows.size(); ++r) out << (r == 0 ? "" : "/") << g.rows[r];
    return out;
}

namespace {

constexpr int kMaxRows = 255;

// A little-endian word; block offsets are checked to fit in 16 bits.
void putWord(std::vector<uint8_t>& out, std::size_t offset, std::size_t value) {
    out[offset] = static_cast<uint8_t>(value & 0xFF);
    out[offset + 1] = static_cast<uint8_t>(value >> 8);
}

std::size_t bytesPerRow(int width) { return static_cast<std::size_t>((width + 7) / 8); }

// The glyph without its trailing blank rows; at least one row stays.
Glyph trimmed(Glyph glyph) {
    // Keeping one row matters because a height of 0 would make isValidFontBlock refuse the block.
    while (glyph.rows.size() > 1 && glyph.rows.back().find('#') == std::string::npos)
        glyph.rows.pop_back();
    return glyph;
}

// Width and height are each stored in one byte of the record, hence the limit of 255. Width is
// taken from the first row, so the loop compares the others with it.
void check(const Glyph& glyph, int code, int id) {
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error("font " + std::to_string(id) + ", glyph " + std::to_string(code) +
                                 ": " + why);
    };
    if (glyph.width() < 1 || glyph.width() > 255) fail("width must be 1 to 255");
    if (glyph.height() < 1 || glyph.height() > kMaxRows) fail("height must be 1 to 255");
    for (const std::string& row : glyph.rows)
        if (static_cast<int>(row.size()) != glyph.width()) fail("rows of different widths");
}

}  // namespace

std::vector<uint8_t> encodeFontBlock(const FontDesign& design) {
    const int n = design.characterCount();
    if (design.blockLength > 0xFFFF)
        throw std::runtime_error("font " + std::to_string(design.id) +
                                 ": a block has 16-bit offsets, so at most 65535 bytes");
    // Word n of the table marks the end of the records, so with n up to 256 the highest word
    // needed is 256, inside the 260-word table.
    if (n > design.header[kSlotCountWord] || design.header[kSlotCountWord] > 256)
        throw std::runtime_error("font " + std::to_string(design.id) +
                                 ": character count above the slot count");

    // The record of every code, then the blank rows that fill the block up
    // to its length, spread over the records of codes without a glyph.
    std::vector<Glyph> records(static_cast<std::size_t>(n), Glyph{{"."}});
    // A designed glyph may itself be blank, so looks alone can't tell which records are free to
    // take padding.
    std::vector<bool> designed(static_cast<std::size_t>(n), false);
    for (const auto& [code, glyph] : design.glyphs) {
        if (code < 0 || code >= n)
            throw std::runtime_error("font " + std::to_string(design.id) + ": glyph " +
                                     std::to_string(code) + " beyond the character count");
        // Checked before trimming, so that a blank row of the wrong width at the bottom is still
        // reported.
        check(glyph, code, design.id);
        records[static_cast<std::size_t>(code)] = trimmed(glyph);
        designed[static_cast<std::size_t>(code)] = true;
    }
    std::size_t length = kRecordsOffset + kTrailerSize;
    // Two size bytes, then the rows in whole bytes: a glyph 9 wide and 10 high takes 2 + 2 * 10 =
    // 22 bytes.
    for (const Glyph& g : records) length += 2 + bytesPerRow(g.width()) * g.rows.size();
    if (length > design.blockLength)
        throw std::runtime_error("font " + std::to_string(design.id) + ": glyphs need " +
                                 std::to_string(length) + " bytes, the block has " +
                                 std::to_string(design.blockLength));
    std::size_t missing = design.blockLength - length;
    for (int code = 0; code < n && missing > 0; ++code) {
        if (designed[static_cast<std::size_t>(code)]) continue;
        Glyph& g = records[static_cast<std::size_t>(code)];
        // A padding row is one pixel wide and so costs exactly one byte. A blank record starts
        // with one row and can take 254 more: 300 missing bytes put 254 in the first free record
        // and 46 in the next.
        while (missing > 0 && g.height() < kMaxRows) {
            g.rows.emplace_back(".");
            --missing;
        }
    }
    if (missing > 0)
        throw std::runtime_error("font " + std::to_string(design.id) +
                                 ": too few undesigned codes to fill the block");

    // Starts zeroed, which the |= of the glyph bits relies on. The trailer and the gaps in the
    // head are never written and stay 0.
    std::vector<uint8_t> block(design.blockLength, 0);
    for (std::size_t i = 0; i < kHeaderWords; ++i) putWord(block, 2 * i, design.header[i]);
    for (std::size_t i = 0; kFontTag[i] != '\0'; ++i)
        putWord(block, kTagOffset + 2 * i, static_cast<unsigned char>(kFontTag[i]));

    std::size_t offset = kRecordsOffset;
    for (int code = 0; code < n; ++code) {
        // The offset is stored before the record is written, so it points at the width byte.
        putWord(block, kTableOffset + 2 * static_cast<std::size_t>(code), offset);
        const Glyph& g = records[static_cast<std::size_t>(code)];
        block[offset++] = static_cast<uint8_t>(g.width());
        block[offset++] = static_cast<uint8_t>(g.height());
        for (const std::string& row : g.rows) {
            // Column 10 goes to byte 1 of the row, bit 0x80 >> 2 = 0x20. Each row starts on a
            // fresh byte.
            for (std::size_t i = 0; i < row.size(); ++i)
                if (row[i] == '#') block[offset + i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
            offset += bytesPerRow(g.width());
        }
    }
    // Word n ends the records; the slots behind it, which text output never
    // reads, point there too. Words 257 to 259 stay 0.
    for (int code = n; code <= 256; ++code)
        putWord(block, kTableOffset + 2 * static_cast<std::size_t>(code), offset);
    return block;
}

// The low byte comes first: 0x6C, 0x02 reads as 0x026C = 620. Both bytes must lie inside the
// block.
uint16_t wordAt(std::span<const uint8_t> block, std::size_t offset) {
    return static_cast<uint16_t>(block[offset] | block[offset + 1] << 8);
}

bool isValidFontBlock(std::span<const uint8_t> block) {
    // Comes first because the header and table reads below all fall within these 620 bytes.
    if (block.size() < kRecordsOffset) return false;
    if (wordAt(block, 2 * kTypeWord) != kProportionalType) return false;
    const int slots = wordAt(block, 2 * kSlotCountWord);
    const int n = characterCount(block);
    if (slots > 256 || n > slots) return false;
    // Without characters there are no records to check, and the end offset is not looked at.
    if (n == 0) return true;
    // The records must stay below this end, not merely inside the block.
    const std::size_t end = wordAt(block, kTableOffset + 2 * static_cast<std::size_t>(n));
    if (end < kRecordsOffset || end > block.size()) return false;
    for (int code = 0; code < n; ++code) {
        const std::size_t offset = wordAt(block, kTableOffset + 2 * static_cast<std::size_t>(code));
        // Makes sure the two size bytes can be read before they are. Records may overlap or be out
        // of order; only their bounds matter.
        if (offset < kRecordsOffset || offset + 2 > end) return false;
        const int width = block[offset];
        const int height = block[offset + 1];
        if (width == 0 || height == 0) return false;
        if (offset + 2 + bytesPerRow(width) * static_cast<std::size_t>(height) > end) return false;
    }
    return true;
}

// The rows pointer refers to the block's own bytes, so the record is usable only as long as they
// are.
GlyphRecord glyphRecord(std::span<const uint8_t> block, int code) {
    const std::size_t offset = wordAt(block, kTableOffset + 2 * static_cast<std::size_t>(code));
    return {block[offset], block[offset + 1], block.data() + offset + 2};
}

// Padding bits behind the width are dropped. Rows trimmed by encodeFontBlock do not come back, so
// the result can be shorter than the designed glyph.
Glyph glyphOf(const GlyphRecord& record) {
    Glyph glyph;
    for (int r = 0; r < record.height; ++r) {
        std::string row(static_cast<std::size_t>(record.width), '.');
        for (int i = 0; i < record.width; ++i)
            if (record.ink(i, r)) row[static_cast<std::size_t>(i)] = '#';
        glyph.rows.push_back(std::move(row));
    }
    return glyph;
}

}  // namespace gfx::fonts

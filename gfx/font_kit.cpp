/*
 * Turns registered bitmap fonts into ink on the surface and measures text with the same glyph
 * records. An id is selected first, then a block is registered under it; registration decodes the
 * glyphs once, and drawing and measuring look them up by character code. Drawing clips to the
 * surface and blends eight pixels at a time where it can, one by one near the edges. The graphics
 * buffer is kept apart: neither drawing nor measuring consults it.
 */
#include "gfx/font_kit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "gfx/fonts/font_block.h"

namespace gfx {

namespace {

constexpr int kFirstRegisteredId = 30;
constexpr int kLargestBuffer = 65535;  // the size is a 16-bit quantity

// For each byte of glyph bits (the leftmost pixel in bit 7), the mask of
// the eight surface bytes it inks.
constexpr std::array<uint64_t, 256> kInkMasks = [] {
    std::array<uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (unsigned k = 0; k < 8; ++k)
            if (bits & (0x80u >> k)) {
                // The leftmost pixel has the lowest address, which is the low byte of the word
                // only on little-endian machines. There, bits 0xA0 (pixels 0 and 2) give the mask
                // 0x00FF00FF.
                const unsigned byte = std::endian::native == std::endian::little ? k : 7 - k;
                masks[bits] |= 0xFFull << (8 * byte);
            }
    return masks;
}();

// Inks the pixels of `bits` in the eight pixels from `at`, leaving the
// others as they are.
void blendEight(uint8_t* at, unsigned bits, uint64_t inkBytes) {
    uint64_t pixels;
    std::memcpy(&pixels, at, sizeof pixels);
    const uint64_t mask = kInkMasks[bits];
    pixels = (pixels & ~mask) | (inkBytes & mask);
    std::memcpy(at, &pixels, sizeof pixels);
}

}  // namespace

void FontKit::kitInit(const std::function<void()>& kitConfigure) {
    // An empty std::function would throw when called.
    if (kitConfigure) kitConfigure();
}

int FontKit::kitBufferSize() const { return static_cast<int>(bufferSize_); }

int FontKit::allocKitBuffer(int bytes) {
    // The old buffer goes before anything can fail, so after a failed request the size is 0.
    buffer_.reset();
    bufferSize_ = 0;
    if (failingAllocations_ > 0) {
        --failingAllocations_;
        return kOutOfMemory;
    }
    if (bytes < 1 || bytes > kLargestBuffer) return kOutOfMemory;
    buffer_.reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(bytes)]());
    if (!buffer_) return kOutOfMemory;
    bufferSize_ = static_cast<std::size_t>(bytes);
    return 0;
}

void FontKit::selectFontId(int id) { selectedId_ = id & 255; }

bool FontKit::registerFont(std::span<const uint8_t> block) {
    // The selected id starts at 0, so registering before a selection is refused.
    if (selectedId_ < kFirstRegisteredId || !fonts::isValidFontBlock(block)) return false;
    const auto slot = static_cast<std::size_t>(selectedId_);
    registry_[slot] = block;
    std::vector<fonts::GlyphRecord>& glyphs = glyphs_[slot];
    // Registering an id again replaces its glyphs, and spans obtained earlier from glyphsOf no
    // longer hold.
    glyphs.clear();
    for (int code = 0; code < fonts::characterCount(block); ++code)
        glyphs.push_back(fonts::glyphRecord(block, code));
    ++generation_;
    return true;
}

std::span<const fonts::GlyphRecord> FontKit::glyphsOf(int id) const {
    // Ids wrap to eight bits: 286 finds font 30.
    id &= 255;
    if (id < kFirstRegisteredId) return {};
    return glyphs_[static_cast<std::size_t>(id)];
}

bool FontKit::hasFont(int id) const { return !glyphsOf(id).empty(); }

void FontKit::drawText(Surface& surface, int y, int x, int colour, int font, int spacing,
                       std::string_view text) const {
    const std::span<const fonts::GlyphRecord> glyphs = glyphsOf(font);
    if (text.empty() || glyphs.empty()) return;
    const auto n = static_cast<int>(glyphs.size());
    const uint8_t ink = static_cast<uint8_t>(colour & 15);
    const uint64_t inkBytes = ink * 0x0101010101010101ull;
    // Spacing is taken as an unsigned byte, so -1 widens the gap to 255.
    const long long gap = spacing & 255;
    long long pen = x;
    for (const char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        // A code the font lacks neither draws nor advances; textWidth skips it likewise, so the
        // two agree.
        if (code >= n) continue;
        // Advances never go backwards, so nothing further can show.
        if (pen >= kWidth) break;
        const fonts::GlyphRecord& glyph = glyphs[static_cast<std::size_t>(code)];
        const int bytesPerRow = glyph.bytesPerRow();
        // The rows on the surface, and whether every column is on it too.
        const long long firstRow = std::max(0LL, -static_cast<long long>(y));
        // For a glyph wholly above or below the surface this is not beyond firstRow, and the row
        // loops do nothing.
        const long long endRow =
            std::min<long long>(glyph.height, kHeight - static_cast<long long>(y));
        const bool wholeWidth = pen >= 0 && pen + glyph.width <= kWidth;
        // The glyph may fit while the eight-byte blend would not, hence the separate test of pen +
        // 8.
        if (bytesPerRow == 1 && wholeWidth && pen + 8 <= kWidth) {
            // Most glyphs: one byte a row, eight pixels inked at once.
            const unsigned columns = 0xFF00u >> glyph.width;
            uint8_t* row = surface.pixels.data() + (y + firstRow) * kWidth + pen;
            for (long long r = firstRow; r < endRow; ++r, row += kWidth)
                if (const unsigned ink8 = glyph.rows[r] & columns; ink8 != 0)
                    blendEight(row, ink8, inkBytes);
            pen += glyph.width + gap;
            continue;
        }
        for (long long r = firstRow; r < endRow; ++r) {
            uint8_t* row = surface.pixels.data() + (y + r) * kWidth;
            const uint8_t* bits = glyph.rows + r * bytesPerRow;
            for (int b = 0; b < bytesPerRow; ++b) {
                // Bits behind the glyph's width are padding, never ink.
                const int columns = std::min(8, glyph.width - 8 * b);
                // For width 11 the second byte has 3 columns left, and the mask's low byte is
                // 0xE0.
                unsigned ink8 = bits[b] & (0xFF00u >> columns);
                if (ink8 == 0) continue;
                const long long left = pen + 8 * b;
                if (wholeWidth && left + 8 <= kWidth) {
                    blendEight(row + left, ink8, inkBytes);
                    continue;
                }
                // Takes the set bits from left to right, clearing each, so the loop runs once per
                // inked pixel.
                while (ink8 != 0) {
                    const int k = std::countl_zero(static_cast<uint8_t>(ink8));
                    ink8 &= ~(0x80u >> k);
                    const long long px = left + k;
                    if (wholeWidth || (px >= 0 && px < kWidth)) row[px] = ink;
                }
            }
        }
        pen += glyph.width + gap;
    }
}

int FontKit::textWidth(int font, int spacing, std::string_view text) const {
    const std::span<const fonts::GlyphRecord> glyphs = glyphsOf(font);
    if (glyphs.empty()) return 0;
    const long long gap = spacing & 255;
    long long width = 0;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        // The gap follows the last glyph too: widths 6 and 7 with spacing 1 make 15.
        if (code < glyphs.size()) width += glyphs[code].width + gap;
    }
    return static_cast<int>(std::min<long long>(width, std::numeric_limits<int>::max()));
}

int FontKit::textHeight(int font, std::string_view text) const {
    const std::span<const fonts::GlyphRecord> glyphs = glyphsOf(font);
    int height = 0;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < glyphs.size()) height = std::max(height, glyphs[code].height);
    }
    return height;
}

}  // namespace gfx

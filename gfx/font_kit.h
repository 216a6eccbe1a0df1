// The graphics kit's part of text output: a graphics buffer, a registry of
// bitmap fonts under ids 30 to 255, and transparent proportional text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/fonts/font_block.h"
#include "gfx/surface.h"

namespace gfx {

class FontKit {
public:
    static constexpr int kOutOfMemory = 120;

    // Installs the kit; calls kitConfigure exactly once before returning.
    void kitInit(const std::function<void()>& kitConfigure);

    // Size of the graphics buffer in bytes, 0 while there is none.
    int kitBufferSize() const;

    // Releases an existing buffer and reserves one of `bytes` bytes:
    // 0 on success, kOutOfMemory when the memory is not available.
    int allocKitBuffer(int bytes);

    // Tests make the next `count` buffer requests fail.
    void failNextAllocations(int count) { failingAllocations_ = count; }

    void selectFontId(int id);

    // Registers the block under the selected id (30 to 255). A malformed
    // block is refused (false) and leaves the registry unchanged. The kit
    // keeps a reference, so the block must outlive its registration.
    bool registerFont(std::span<const uint8_t> block);

    // Counts the registrations, so that kept text knows its fonts are still those.
    uint32_t generation() const { return generation_; }

    // True if a usable font is registered under id (low 8 bits).
    bool hasFont(int id) const;

    void drawText(Surface& surface, int y, int x, int colour, int font, int spacing,
                  std::string_view text) const;

    // Advance width of text in pixels: the sum of glyph width + spacing.
    int textWidth(int font, int spacing, std::string_view text) const;

    // Height of text in pixels: that of its tallest glyph.
    int textHeight(int font, std::string_view text) const;

private:
    // The glyph records of the font under id, by code; empty if there is none.
    std::span<const fonts::GlyphRecord> glyphsOf(int id) const;

    std::array<std::span<const uint8_t>, 256> registry_{};
    std::array<std::vector<fonts::GlyphRecord>, 256> glyphs_{};  // read once, at registration
    int selectedId_ = 0;
    std::size_t bufferSize_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
    int failingAllocations_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace gfx

// The surface as the screen shows it: every colour index looked up through
// the palette. Shared by the platforms that put frames on a screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "gfx/surface.h"

namespace gfx {

// A rectangle of surface pixels.
struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FrameRect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const FrameRect& r);  // "w x h at x,y"

inline constexpr FrameRect kWholeFrame{0, 0, kWidth, kHeight};

// 0xFFRRGGBB of the 16 colour indices under `palette`.
std::array<uint32_t, 16> paletteArgb(const Palette& palette);

// The smallest rectangle holding every pixel in which `after` looks
// different from `before`: the whole frame when the palette changed,
// nothing when they look the same.
std::optional<FrameRect> changedArea(const Surface& before, const Surface& after);

// The 32-bit pixels of all 256 pairs of neighbouring colour indices under
// a table of 16: two pixels at a time halve the lookups, which are most of
// the work of converting a frame.
struct PixelPairs {
    explicit PixelPairs(const std::array<uint32_t, 16>& table);
    std::array<uint32_t, 16> single;
    std::array<uint64_t, 256> pairs;
};

// Writes `area` of the surface as 32-bit pixels looked up in `table`. `out`
// is pixel (0, 0) of a frame whose rows are `pitch` pixels apart (at least
// kWidth); pixels outside `area` are left alone.
void surfaceToPixels(const Surface& surface, FrameRect area, const PixelPairs& table, uint32_t* out,
                     std::size_t pitch);
void surfaceToPixels(const Surface& surface, FrameRect area, const std::array<uint32_t, 16>& table,
                     uint32_t* out, std::size_t pitch);

// The whole surface as 0xFFRRGGBB pixels.
void surfaceToArgb(const Surface& surface, uint32_t* out, std::size_t pitch);

}  // namespace gfx

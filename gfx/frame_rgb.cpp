/*
 * Turns surfaces of colour indices into 32-bit pixels and finds the area in which two surfaces
 * differ. The conversions all end in the surfaceToPixels that takes a PixelPairs; the other
 * overload and surfaceToArgb build that table anew on each call. The rectangle from changedArea
 * can be passed on as the area to convert.
 */
#include "gfx/frame_rgb.h"

#include <cstring>
#include <ostream>

namespace gfx {

std::ostream& operator<<(std::ostream& out, const FrameRect& r) {
    return out << r.w << " x " << r.h << " at " << r.x << "," << r.y;
}

std::array<uint32_t, 16> paletteArgb(const Palette& palette) {
    std::array<uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = 0xFF000000u | palette.rgbOfIndex(static_cast<int>(i));
    return table;
}

std::optional<FrameRect> changedArea(const Surface& before, const Surface& after) {
    // A new palette can recolour pixels whose indices stayed the same, so comparing indices would
    // not be enough.
    if (before.palette.reg != after.palette.reg) return kWholeFrame;
    const uint8_t* a = before.pixels.data();
    const uint8_t* b = after.pixels.data();
    const auto rowDiffers = [&](int y) {
        return std::memcmp(a + y * kWidth, b + y * kWidth, kWidth) != 0;
    };
    int top = 0;
    while (top < kHeight && !rowDiffers(top)) ++top;
    if (top == kHeight) return std::nullopt;
    // Needs no lower bound: row top is known to differ and stops the search.
    int bottom = kHeight - 1;
    while (!rowDiffers(bottom)) --bottom;

    int left = kWidth, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* ra = a + y * kWidth;
        const uint8_t* rb = b + y * kWidth;
        // Each row is searched only outside the columns found so far, so the bounds can only widen
        // and the work shrinks as they do.
        for (int x = 0; x < left; ++x) {
            if (ra[x] != rb[x]) {
                left = x;
                break;
            }
        }
        for (int x = kWidth - 1; x > right; --x) {
            if (ra[x] != rb[x]) {
                right = x;
                break;
            }
        }
    }
    // Both ends are inclusive, hence the + 1: columns 3 to 9 are 7 wide.
    return FrameRect{left, top, right - left + 1, bottom - top + 1};
}

PixelPairs::PixelPairs(const std::array<uint32_t, 16>& table) : single(table) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // The low four bits hold the left pixel's index: entry 0x21 is colour 1, then colour 2.
        // Copying the two in memory order makes this right for either byte order.
        const uint32_t two[2] = {table[i & 15], table[i >> 4]};
        std::memcpy(&pairs[i], two, sizeof pairs[i]);
    }
}

void surfaceToPixels(const Surface& surface, FrameRect area, const PixelPairs& table, uint32_t* out,
                     std::size_t pitch) {
    // The area is not clipped, so it must lie on the surface; an empty one writes nothing.
    for (int y = area.y; y < area.y + area.h; ++y) {
        const uint8_t* in = surface.pixels.data() + y * kWidth;
        uint32_t* row = out + std::size_t(y) * pitch;
        int x = area.x;
        const int end = area.x + area.w;
        for (; x + 1 < end; x += 2) {
            const uint64_t pair = table.pairs[(in[x] & 15u) | (in[x + 1] & 15u) << 4];
            std::memcpy(row + x, &pair, sizeof pair);
        }
        // The last pixel of an odd width goes alone, as a pair would write one pixel beyond the
        // area.
        if (x < end) row[x] = table.single[in[x] & 15u];
    }
}

void surfaceToPixels(const Surface& surface, FrameRect area, const std::array<uint32_t, 16>& table,
                     uint32_t* out, std::size_t pitch) {
    surfaceToPixels(surface, area, PixelPairs(table), out, pitch);
}

void surfaceToArgb(const Surface& surface, uint32_t* out, std::size_t pitch) {
    surfaceToPixels(surface, kWholeFrame, paletteArgb(surface.palette), out, pitch);
}

}  // namespace gfx

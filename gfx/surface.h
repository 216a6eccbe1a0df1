// The 640 x 480 indexed surface and its EGA-style palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gfx {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

// The EGA codes of the 16 palette registers after start-up.
inline constexpr std::array<uint8_t, 16> kStandardPalette{0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// 16 palette registers of 6-bit EGA colour codes: bits 0, 1, 2 are blue,
// green, red at two thirds, bits 3, 4, 5 the same at one third.
struct Palette {
    std::array<uint8_t, 16> reg = kStandardPalette;

    // 0xRRGGBB of an EGA colour code.
    static constexpr uint32_t rgbOfCode(int code) {
        const auto level = [code](int twoThirdsBit, int oneThirdBit) {
            const unsigned bits = static_cast<unsigned>(code);
            return 0x55u * (2u * ((bits >> twoThirdsBit) & 1u) + ((bits >> oneThirdBit) & 1u));
        };
        return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
    }
    uint32_t rgbOfIndex(int index) const { return rgbOfCode(reg[index & 15]); }
};

struct Surface {
    std::array<uint8_t, kWidth * kHeight> pixels{};
    Palette palette;

    static constexpr bool inside(int x, int y) {
        return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
    }
    // Where the pixel (x, y) of the surface is stored; (x, y) must be inside.
    static constexpr std::size_t indexOf(int x, int y) {
        return static_cast<std::size_t>(y * kWidth + x);
    }
    uint8_t at(int x, int y) const { return pixels[indexOf(x, y)]; }
    void set(int x, int y, int colour) {
        if (inside(x, y)) pixels[indexOf(x, y)] = static_cast<uint8_t>(colour & 15);
    }
};

}  // namespace gfx

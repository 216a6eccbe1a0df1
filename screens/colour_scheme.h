// The colour slots of the current colour scheme. No screen names a colour
// directly: every drawing call takes its colour from one of these slots.
// As a drawing colour only the low 4 bits count; colBackground is also the
// EGA code of palette register 0.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "gfx/surface.h"

namespace screens {

struct ColourScheme {
    int colWhite = 0;
    int colBackground = 0;
    int colYellow = 0;
    int colBlue = 0;
    int colRed = 0;
    int colGreen = 0;
    int colMagenta = 0;
    int colBrown = 0;
    int colDarkGray = 0;
    int colLightBlue = 0;
    int colLightGreen = 0;
    int colX17 = 0;  // dashed grid lines
    int colX18 = 0;  // area fills
    int colX19 = 0;
    int colX20 = 0;
    int colX21 = 0;
    int colX44 = 0;  // key hints in the lesson footers
    int colTitleBar = 0;
    int colTitleText = 0;
    int colFooterBar = 0;

    // The EGA codes the scheme gives colour indices 1 to 15; index 0 shows
    // colBackground.
    std::array<uint8_t, 16> palette = gfx::kStandardPalette;
    // Where two curves are told apart by colour alone, draw one of them
    // with a second cue as well (dotted, with a dotted pointer to its label).
    bool shapeCues = false;

    // 0xRRGGBB of a slot's value as the screen shows it in this scheme.
    uint32_t rgbOf(int slotValue) const {
        const int index = slotValue & 15;
        return gfx::Palette::rgbOfCode(index == 0 ? colBackground % 64
                                                  : palette[static_cast<std::size_t>(index)]);
    }

    bool operator==(const ColourScheme&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ColourScheme& c);  // every slot by name

}  // namespace screens

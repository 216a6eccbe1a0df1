// The colour slots of the current colour scheme. No screen names a colour
// directly: every drawing call takes its colour from one of these slots.
// As a drawing colour only the low 4 bits count; colBackground is also the
// EGA code of palette register 0.
#pragma once

#include <iosfwd>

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

    bool operator==(const ColourScheme&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ColourScheme& c);  // every slot by name

}  // namespace screens

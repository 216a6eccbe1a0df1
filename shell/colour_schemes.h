// The six colour schemes, named by their key in the colour selection, and
// the procedures that put one of them in force.
#pragma once

#include <string_view>
#include <vector>

#include "screens/app.h"

namespace shell {

// Full colours on a light grey background (RETURN).
inline constexpr screens::ColourScheme kSchemeFullColour{
    .colWhite = 15,
    .colBackground = 7,
    .colYellow = 14,
    .colBlue = 1,
    .colRed = 4,
    .colGreen = 2,
    .colMagenta = 5,
    .colBrown = 6,
    .colDarkGray = 8,
    .colLightBlue = 9,
    .colLightGreen = 10,
    .colX17 = 15,
    .colX18 = 1,
    .colX19 = 2,
    .colX20 = 4,
    .colX21 = 13,
    .colX44 = 14,
    .colTitleBar = 1,
    .colTitleText = 15,
    .colFooterBar = 1,
};

// White background, coloured texts and drawings, for colour printing (c).
inline constexpr screens::ColourScheme kSchemeWhiteColour{
    .colWhite = 8,
    .colBackground = 63,
    .colYellow = 6,
    .colBlue = 1,
    .colRed = 12,
    .colGreen = 2,
    .colMagenta = 5,
    .colBrown = 6,
    .colDarkGray = 8,
    .colLightBlue = 9,
    .colLightGreen = 2,
    .colX17 = 7,
    .colX18 = 9,
    .colX19 = 2,
    .colX20 = 12,
    .colX21 = 13,
    .colX44 = 6,
    .colTitleBar = 9,
    .colTitleText = 15,
    .colFooterBar = 63,
};

// Black background, coloured texts and drawings (f).
inline constexpr screens::ColourScheme kSchemeBlackColour{
    .colWhite = 15,
    .colBackground = 0,
    .colYellow = 14,
    .colBlue = 9,
    .colRed = 12,
    .colGreen = 2,
    .colMagenta = 13,
    .colBrown = 6,
    .colDarkGray = 15,
    .colLightBlue = 9,
    .colLightGreen = 10,
    .colX17 = 7,
    .colX18 = 9,
    .colX19 = 2,
    .colX20 = 12,
    .colX21 = 13,
    .colX44 = 14,
    .colTitleBar = 1,
    .colTitleText = 15,
    .colFooterBar = 0,
};

// White background, everything dark grey (s).
inline constexpr screens::ColourScheme kSchemeWhiteMono{
    .colWhite = 8,
    .colBackground = 63,
    .colYellow = 8,
    .colBlue = 8,
    .colRed = 8,
    .colGreen = 8,
    .colMagenta = 8,
    .colBrown = 8,
    .colDarkGray = 8,
    .colLightBlue = 8,
    .colLightGreen = 8,
    .colX17 = 7,
    .colX18 = 15,
    .colX19 = 15,
    .colX20 = 15,
    .colX21 = 7,
    .colX44 = 8,
    .colTitleBar = 15,
    .colTitleText = 8,
    .colFooterBar = 63,
};

// Black background, everything white (w).
inline constexpr screens::ColourScheme kSchemeBlackMono{
    .colWhite = 15,
    .colBackground = 0,
    .colYellow = 15,
    .colBlue = 15,
    .colRed = 15,
    .colGreen = 15,
    .colMagenta = 15,
    .colBrown = 15,
    .colDarkGray = 15,
    .colLightBlue = 15,
    .colLightGreen = 15,
    .colX17 = 7,
    .colX18 = 0,
    .colX19 = 0,
    .colX20 = 0,
    .colX21 = 8,
    .colX44 = 15,
    .colTitleBar = 0,
    .colTitleText = 15,
    .colFooterBar = 0,
};

// White background, colours picked from the surface's 64 so that the pairs
// and texts of shell/colour_roles.h stay apart and legible for normal vision
// and under protanopia, deuteranopia and tritanopia, with strong contrast for
// projectors (b). Written by tools/colour_vision/pick_distinct_colours.cpp.
inline constexpr screens::ColourScheme kSchemeWhiteDistinct{
    .colWhite = 1,
    .colBackground = 63,
    .colYellow = 2,
    .colBlue = 3,
    .colRed = 4,
    .colGreen = 5,
    .colMagenta = 3,
    .colBrown = 4,
    .colDarkGray = 3,
    .colLightBlue = 6,
    .colLightGreen = 6,
    .colX17 = 7,
    .colX18 = 8,
    .colX19 = 9,
    .colX20 = 10,
    .colX21 = 11,
    .colX44 = 12,
    .colTitleBar = 6,
    .colTitleText = 15,
    .colFooterBar = 15,
    .palette = {0, 0, 49, 56, 4, 5, 57, 30, 35, 29, 44, 22, 20, 61, 62, 63},
    .shapeCues = true,
};

// Each sets every slot. All but the first also set the foreground and the
// screen background at once; the full-colour scheme leaves that to the next
// drawing of the main menu.
void applySchemeFullColour(screens::App& app);
void applySchemeWhiteColour(screens::App& app);
void applySchemeBlackColour(screens::App& app);
void applySchemeWhiteMono(screens::App& app);
void applySchemeBlackMono(screens::App& app);
void applySchemeWhiteDistinct(screens::App& app);

// Puts the scheme of a colour selection key in force ("\r", "c", "f", "s",
// "w", "b", case-sensitive) and says whether the key named one.
bool applySchemeOfKey(screens::App& app, std::string_view key);

// Whether `key` names a scheme as applySchemeOfKey takes it.
bool isSchemeKey(std::string_view key);

// The keys of all schemes, in the order of the colour selection.
std::vector<std::string_view> schemeKeys();

}  // namespace shell

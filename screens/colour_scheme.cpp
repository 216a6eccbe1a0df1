/*
 * Writes a colour scheme as one line of text in braces. The slots appear as name=value; the
 * palette follows if it differs from the standard one, and shapeCues if it is set.
 */
#include "screens/colour_scheme.h"

#include <ostream>
#include <utility>

namespace screens {

std::ostream& operator<<(std::ostream& out, const ColourScheme& c) {
    // The names are paired by hand, so a slot added to ColourScheme needs a row here, or two
    // unequal schemes could print alike.
    const std::pair<const char*, int> slots[] = {
        {"colWhite", c.colWhite},
        {"colBackground", c.colBackground},
        {"colYellow", c.colYellow},
        {"colBlue", c.colBlue},
        {"colRed", c.colRed},
        {"colGreen", c.colGreen},
        {"colMagenta", c.colMagenta},
        {"colBrown", c.colBrown},
        {"colDarkGray", c.colDarkGray},
        {"colLightBlue", c.colLightBlue},
        {"colLightGreen", c.colLightGreen},
        {"colX17", c.colX17},
        {"colX18", c.colX18},
        {"colX19", c.colX19},
        {"colX20", c.colX20},
        {"colX21", c.colX21},
        {"colX44", c.colX44},
        {"colTitleBar", c.colTitleBar},
        {"colTitleText", c.colTitleText},
        {"colFooterBar", c.colFooterBar},
    };
    // The opening brace serves as the first separator, which avoids a stray comma: "{colWhite=1,
    // colBackground=0".
    const char* separator = "{";
    for (const auto& [name, value] : slots) {
        out << separator << name << '=' << value;
        separator = ", ";
    }
    if (c.palette != gfx::kStandardPalette) {
        out << ", palette";
        separator = "=";
        for (const uint8_t code : c.palette) {
            // Without the cast the stream would write the uint8_t as a character, not a number.
            out << separator << int(code);
            separator = "/";
        }
    }
    if (c.shapeCues) out << ", shapeCues";
    return out << '}';
}

}  // namespace screens

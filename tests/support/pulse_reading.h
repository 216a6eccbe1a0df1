// Reading a pulse signal back from the pixels of a surface.
#pragma once

#include <string>

#include "gfx/surface.h"

namespace testing_support {

// The levels of `count` bit cells, `cellWidth` pixels apart, probed at x
// = firstX, firstX + cellWidth, ...: '1' where only the high level
// (highY) is drawn in `colour`, '0' where only the base line (baseY) is,
// '?' for neither or both. Cells past the right edge are left out.
inline std::string pulseLevels(const gfx::Surface& surface, int colour, int firstX, int cellWidth,
                               int count, int highY, int baseY) {
    std::string levels;
    for (int i = 0; i < count; ++i) {
        const int x = firstX + cellWidth * i;
        if (x >= gfx::kWidth) break;
        const bool high = surface.at(x, highY) == colour;
        const bool low = surface.at(x, baseY) == colour;
        levels += high == low ? '?' : high ? '1' : '0';
    }
    return levels;
}

}  // namespace testing_support

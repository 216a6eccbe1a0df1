/*
 * Writes numbers into figure strings.
 */
#include "gfx/figure.h"

namespace gfx::fig {

std::string colour(int colourValue) { return "C" + std::to_string(colourValue); }

std::string moveTo(Coord x, Coord y) {
    const std::string row = std::to_string(int(y));
    if (x >= 0) return "BM" + std::to_string(int(x)) + "," + row;
    // (-5, 20) gives "BM0,20BM-5,+0"; B is repeated because it covers only one move.
    return "BM0," + row + "BM" + std::to_string(int(x)) + ",+0";
}

}  // namespace gfx::fig

/*
 * Compares two pictures pixel by pixel, once to count and box the differences and once to paint
 * them. Both passes take their size from `after` and read `before` at the same places, so a
 * smaller `before` would be read past its end.
 */
#include "tests/support/picture_difference.h"

#include <algorithm>
#include <cstddef>

namespace testing_support {

namespace {

constexpr uint32_t kSignalColour = 0xFF00FF;

// A quarter of the colour over three quarters of middle grey: the layout
// stays readable, and no dimmed pixel comes near the signal colour.
uint32_t dimmed(uint32_t rgb) {
    uint32_t out = 0;
    // Each channel ends up between 0x60 (from 0) and 0x9F (from 0xFF), so it never carries into
    // its neighbour.
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = (rgb >> shift) & 0xFF;
        out |= (channel / 4 + 0x60) << shift;
    }
    return out;
}

}  // namespace

std::string PictureDifference::summary() const {
    return std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels") + " in x " +
           std::to_string(left) + " … " + std::to_string(right) + ", y " + std::to_string(top) +
           " … " + std::to_string(bottom);
}

PictureDifference differenceOf(const ReadPicture& before, const ReadPicture& after) {
    PictureDifference d;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            if (before.at(x, y) == after.at(x, y)) continue;
            // The first hit sets the box, as its initial zeros would hold left and top at 0. Rows
            // come in ascending order, so top is then final: hits at (5,2) and (3,4) give x 3 to
            // 5, y 2 to 4.
            if (d.pixels == 0) {
                d.left = d.right = x;
                d.top = d.bottom = y;
            }
            ++d.pixels;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.bottom = y;
        }
    return d;
}

output::RgbImage differencePicture(const ReadPicture& before, const ReadPicture& after) {
    output::RgbImage image{after.width, after.height, false, {}};
    image.pixels.resize(after.rgb.size());
    for (std::size_t i = 0; i < after.rgb.size(); ++i)
        image.pixels[i] = before.rgb[i] == after.rgb[i] ? dimmed(after.rgb[i]) : kSignalColour;
    return image;
}

}  // namespace testing_support

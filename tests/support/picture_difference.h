// How two pictures of the same size differ: how many pixels, where, and a
// picture that shows it.
#pragma once

#include <string>

#include "platform/output/png_encoder.h"
#include "tests/support/png_reading.h"

namespace testing_support {

struct PictureDifference {
    int pixels = 0;  // that differ
    // The smallest box holding them, inclusive; meaningless when pixels is 0.
    int left = 0, top = 0, right = 0, bottom = 0;

    // "1234 pixels in x 10 … 200, y 30 … 41" (both ends included)
    std::string summary() const;
};

// Both pictures must have the same size.
PictureDifference differenceOf(const ReadPicture& before, const ReadPicture& after);

// `after` dimmed towards grey, with every pixel that differs from `before`
// in a signal colour that no scheme dims to.
output::RgbImage differencePicture(const ReadPicture& before, const ReadPicture& after);

}  // namespace testing_support

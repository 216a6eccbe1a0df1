// The variables of lesson 11, set anew on every entry: the data word the
// sender codes, the bits flipped on the way and which code is used.
#pragma once

#include "screens/hamming_code.h"

namespace lesson11 {

struct HammingLesson {
    unsigned data = 0b1011;  // d1 d2 d3 d4, d1 the highest bit
    unsigned flipped = 0;    // the positions flipped on the way, position p in bit p - 1
    bool extended = false;   // the (8,4) code with the overall parity bit at position 8

    int positions() const {
        return extended ? screens::hamming::kExtendedPositions : screens::hamming::kPositions;
    }
    unsigned sent() const {
        return extended ? screens::hamming::encodeExtended(data) : screens::hamming::encode(data);
    }
    unsigned received() const { return sent() ^ flipped; }
    screens::hamming::Decoding decoding() const {
        return extended ? screens::hamming::decodeExtended(received())
                        : screens::hamming::decode(received());
    }
};

}  // namespace lesson11

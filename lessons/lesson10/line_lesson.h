// The state of one visit to lesson 10: the bit pattern, the bit the cursor
// is on, the way digits are typed and the bit whose received pulse is
// turned over. The values of a fresh entry are the member initialisers.
#pragma once

#include "screens/line_codes.h"

namespace lesson10 {

inline constexpr int kMaxBits = 16;

struct LineLesson {
    // 1 0000 11 0000 1 0 11 0: a run of four zeros after an odd number of
    // pulses (000V) and one after an even number (B00V).
    screens::linecode::Bits bits = {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0};
    int cursor = 0;
    bool hexInput = false;  // digits 0-9 and a-f type four bits each
    bool typing = false;    // the last key typed a digit: the next one appends
    int flipped = -1;       // the bit whose received pulse is turned over, or -1
};

}  // namespace lesson10

// What a code's receiver makes of the pattern with one pulse turned over,
// as lesson 10 says it beside the code.
#pragma once

#include <string>

#include "screens/line_codes.h"

namespace lesson10 {

struct Verdict {
    bool detected = false;  // the receiver saw that something is wrong
    std::string text;       // code page 437
};

// `received` is the sent signal of `bits` with the pulse turned over.
Verdict verdictOf(screens::linecode::Code code, const screens::linecode::Bits& bits,
                  const screens::linecode::LineSignal& received);

}  // namespace lesson10

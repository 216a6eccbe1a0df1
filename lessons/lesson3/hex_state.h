// The numbers both conversions of lesson 3 work on. Typed numbers with a
// fraction are refused, so every value here is a whole number.
#pragma once

#include <string>

namespace lesson3 {

struct HexLessonState {
    int byteValue = 0;                        // 0 ... 255
    std::string decimalText;                  // byteValue as numberToString gives it, " 243"
    int highNibble = 0;                       // the sixteens digit, 0 ... 15
    int lowNibble = 0;                        // the ones digit, 0 ... 15
    std::string highDigitText, lowDigitText;  // "0" ... "15"
    std::string highHexDigit, lowHexDigit;    // "0" ... "9", "A" ... "F"
};

}  // namespace lesson3

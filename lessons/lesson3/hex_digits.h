// The digits of a byte in decimal and hexadecimal form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lessons/lesson3/hex_state.h"

namespace lesson3 {

// One hexadecimal digit: its value as a decimal text ("0" ... "15"), the
// digit itself ("0" ... "9", "A" ... "F") and the value.
struct HexDigit {
    std::string digitText;
    std::string hexDigit;
    int value = 0;
};

// The texts of a digit value 0 ... 15.
HexDigit hexDigitOf(int value);

// The digit a typed key stands for: "0" ... "9", "A" ... "F" and
// "a" ... "f"; nothing for any other key.
std::optional<HexDigit> parseHexDigit(std::string_view key);

// Sets the four digit texts from highNibble and lowNibble.
void setDigitTexts(HexLessonState& s);

// byteValue := value (0 ... 255), split into its two digits.
void setByteValue(HexLessonState& s, int value);

// The two digits as given, byteValue and decimalText computed from them.
void setNibbles(HexLessonState& s, int high, int low);

}  // namespace lesson3

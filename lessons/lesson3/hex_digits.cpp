/*
 * Splits a byte into two hexadecimal digits or joins two digits into a byte, keeping numbers and
 * texts in HexLessonState in step. Both setters end in setDigitTexts, which reads the nibbles and
 * so must come after them.
 */
#include "lessons/lesson3/hex_digits.h"

#include "gfx/numbers.h"

namespace lesson3 {

HexDigit hexDigitOf(int value) {
    // Ten maps to 'A', so 13 gives the texts "13" and "D".
    const char digit = value <= 9 ? char('0' + value) : char('A' + value - 10);
    return {std::to_string(value), std::string(1, digit), value};
}

std::optional<HexDigit> parseHexDigit(std::string_view key) {
    if (key.size() != 1) return std::nullopt;
    const char k = key[0];
    if (k >= '0' && k <= '9') return hexDigitOf(k - '0');
    if (k >= 'A' && k <= 'F') return hexDigitOf(k - 'A' + 10);
    if (k >= 'a' && k <= 'f') return hexDigitOf(k - 'a' + 10);
    return std::nullopt;
}

void setDigitTexts(HexLessonState& s) {
    HexDigit high = hexDigitOf(s.highNibble);
    HexDigit low = hexDigitOf(s.lowNibble);
    s.highDigitText = std::move(high.digitText);
    s.highHexDigit = std::move(high.hexDigit);
    s.lowDigitText = std::move(low.digitText);
    s.lowHexDigit = std::move(low.hexDigit);
}

void setByteValue(HexLessonState& s, int value) {
    s.byteValue = value;
    s.decimalText = gfx::numberToString(float(value));
    // For 200 the high digit is 12 and the low one 200 - 192 = 8, shown as C8.
    s.highNibble = value / 16;
    s.lowNibble = value - 16 * s.highNibble;
    setDigitTexts(s);
}

void setNibbles(HexLessonState& s, int high, int low) {
    s.highNibble = high;
    s.lowNibble = low;
    s.byteValue = 16 * high + low;
    s.decimalText = gfx::numberToString(float(s.byteValue));
    setDigitTexts(s);
}

}  // namespace lesson3

/*
 * Turns numbers and character codes into the strings the tasks show. The formatters return plain
 * strings and keep no state, so they can be called in any order. decimalText does the digit work
 * for the tenths, hundredths and padded forms, and dualText supplies the bits for the ASCII form.
 */
#include "exercises/task_text.h"

#include <cstdlib>

namespace exercises {

std::string decimalInput(std::string_view number) {
    // An empty text also yields npos, hence the second test. "-101" is marked, "120" is not.
    const bool dualLooking =
        number.find_first_not_of("-01") == std::string_view::npos && !number.empty();
    return dualLooking ? join({number, " (dezimal)"}) : std::string(number);
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    std::string text;
    text.reserve(size);
    for (std::string_view p : parts) text += p;
    return text;
}

std::string dualText(unsigned long value, int width) {
    if (width == 0) {
        // Counts at least one place, so 0 becomes "0"; 5 stops at width 3. The limit of 32 keeps
        // the shift valid where unsigned long has 32 bits.
        do {
            ++width;
        } while (width < 32 && (value >> width) != 0);
    }
    std::string text;
    for (int bit = width - 1; bit >= 0; --bit) text += (value >> bit) & 1u ? '1' : '0';
    return text;
}

std::string hexText(unsigned long value, int width) {
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0);
    while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
    return text;
}

// Written out rather than std::to_string, which goes through the C
// library's formatted output.
std::string decimalText(long value) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Negated in unsigned arithmetic, because -value would overflow for the smallest long.
    unsigned long rest =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}

std::string tenthsText(long tenths) {
    const long whole = std::labs(tenths) / 10;
    const long tenth = std::labs(tenths) % 10;
    // The sign is written separately since the whole part may be 0: -4 gives "-0,4".
    return (tenths < 0 ? "-" : "") + decimalText(whole) + "," + decimalText(tenth);
}

std::string digitsText(long value, int digits) {
    std::string text = decimalText(value);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string hundredthsText(long hundredths) {
    const long part = std::labs(hundredths) % 100;
    return (hundredths < 0 ? "-" : "") + decimalText(std::labs(hundredths) / 100) + "," +
           (part < 10 ? "0" : "") + decimalText(part);
}

std::string asciiBitsText(unsigned code) {
    const std::string bits = dualText(code & 0x7Fu, 7);
    return bits.substr(0, 3) + " " + bits.substr(3);
}

std::string quotedCharacter(unsigned code) {
    // » and « in code page 437.
    return std::string("\xAF") + static_cast<char>(code) + "\xAE";
}

}  // namespace exercises

/*
 * Judges a typed line and turns an accepted number into the texts of its code words. The texts are
 * built from single bits by one helper, and the bit counts come from the same functions that set
 * the texts' lengths, so both agree.
 */
#include "lessons/lesson6/number_coding.h"

#include <bit>
#include <cmath>

#include "gfx/cp437.h"
#include "gfx/numbers.h"

namespace lesson6 {

namespace {

// Writes the lowest count bits, highest first; a count of 0 gives an empty text.
std::string bitsText(unsigned word, int count) {
    std::string text;
    for (int bit = count - 1; bit >= 0; --bit) text += (word >> bit) & 1u ? '1' : '0';
    return text;
}

}  // namespace

NumberVerdict judgeNumberLine(std::string_view line) {
    std::string typed(line);
    for (char& ch : typed)
        if (ch == ',') ch = '.';
    if (typed.find_first_not_of(' ') == std::string::npos) return {TypedNumber::Empty};
    const auto value = gfx::parseWholeNumber(typed);
    if (!value) return {TypedNumber::NotANumber};
    if (*value < 0) return {TypedNumber::Negative};
    // The order decides the hint: -1.5 has already been refused as negative, and 10000.5 is
    // refused here as a fraction, not as too large.
    if (*value != std::floor(*value)) return {TypedNumber::Fraction};
    if (*value > static_cast<float>(kLargestNumber)) return {TypedNumber::TooLarge};
    return {TypedNumber::Accepted, static_cast<int>(*value)};
}

std::string_view refusalHint(TypedNumber kind) {
    switch (kind) {
        case TypedNumber::Accepted: return {};
        case TypedNumber::Empty: return "Bitte eine Zahl von 0 bis 9999 eingeben!";
        case TypedNumber::Negative: return "Keine negativen Zahlen, nur 0 bis 9999!";
        case TypedNumber::Fraction: return "Nur ganze Zahlen, ohne Komma!";
        case TypedNumber::NotANumber: return "Nur die Ziffern 0 bis 9 eingeben!";
        case TypedNumber::TooLarge: return "Die Zahl ist größer als 9999!"_cp;
    }
    return {};
}

std::string decimalDigits(int number) { return std::to_string(number); }

std::string tetradesText(Code code, int number) {
    std::string text;
    for (char digit : decimalDigits(number)) {
        if (!text.empty()) text += ' ';
        text += bitsText(codeWord(code, digit - '0').value_or(0), 4);
    }
    return text;
}

int tetradeBitCount(int number) { return 4 * static_cast<int>(decimalDigits(number).size()); }

// bit_width(0) is 0, but the text "0" has one digit, hence the special case. 9999 takes 14 bits.
int dualBitCount(int number) {
    return number == 0 ? 1 : static_cast<int>(std::bit_width(static_cast<unsigned>(number)));
}

std::string dualText(int number) {
    return bitsText(static_cast<unsigned>(number), dualBitCount(number));
}

// For 6 this is 110 XOR 011 = 101. The shifted word has a 0 at the top place, so the MSB stays 1
// and the width is that of the dual number.
std::string grayText(int number) {
    const auto n = static_cast<unsigned>(number);
    return bitsText(n ^ (n >> 1), dualBitCount(number));
}

// As long as dualText, so that the bits line up in columns: 6 (110) gives a blank and 11. For 0
// and 1 just the blank is left.
std::string leftNeighbourText(int number) {
    const int count = dualBitCount(number);
    return " " + bitsText(static_cast<unsigned>(number) >> 1, count - 1);
}

}  // namespace lesson6

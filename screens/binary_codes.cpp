/*
 * Computes the code words by arithmetic where a rule gives them and by lookup for 2-of-5. codeWord
 * is the base: tableEntry and changedBits build on it and turn its empty result into "-" or 0.
 * Word lengths and weights come from a constant table, so no call depends on an earlier one.
 */
#include "screens/binary_codes.h"

#include <bit>

namespace screens::codes {

namespace {

// The rows must stand in the order of the Code enumerators, because infoOf uses the enumerator's
// value as the index without a check.
constexpr CodeInfo kInfo[] = {
    {.name = "BCD", .bitCount = 4, .weights = "8421"},
    {.name = "Aiken", .bitCount = 4, .weights = "2421"},
    {.name = "Exzess-3", .bitCount = 4, .weights = ""},
    {.name = "Gray", .bitCount = 4, .weights = ""},
    {.name = "2-aus-5", .bitCount = 5, .weights = "74210"},
};

// Two of five bits set, weights 7-4-2-1-0; 0 is 11000 (7 + 4) by agreement.
constexpr unsigned kTwoOutOfFive[] = {0b11000, 0b00011, 0b00101, 0b00110, 0b01001,
                                      0b01010, 0b01100, 0b10001, 0b10010, 0b10100};

}  // namespace

const CodeInfo& infoOf(Code code) { return kInfo[static_cast<int>(code)]; }

std::string_view weightOf(Code code, int bit) {
    const std::string_view weights = infoOf(code).weights;
    // For an unweighted code the size is 0, so every bit ends here.
    if (bit < 0 || bit >= static_cast<int>(weights.size())) return {};
    return weights.substr(static_cast<std::size_t>(bit), 1);
}

std::optional<unsigned> codeWord(Code code, int value) {
    if (value < 0 || value >= kValueCount) return std::nullopt;
    const auto v = static_cast<unsigned>(value);
    // Gray comes before the limit of 9 because it has words up to 15; 5 gives 0101 ^ 0010 = 0111.
    if (code == Code::Gray) return v ^ (v >> 1);
    if (value > 9) return std::nullopt;
    switch (code) {
        case Code::Bcd: return v;
        case Code::Aiken: return v < 5 ? v : v + 6;  // 5 ... 9 = 1011 ... 1111
        case Code::Excess3: return v + 3;
        case Code::TwoOutOfFive: return kTwoOutOfFive[v];
        case Code::Gray: break;
    }
    return std::nullopt;
}

std::string spacedBits(unsigned word, int bitCount) {
    std::string text;
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        text += (word >> bit) & 1u ? '1' : '0';
        if (bit > 0) text += ' ';
    }
    return text;
}

std::string tableEntry(Code code, int value) {
    const auto word = codeWord(code, value);
    return word ? spacedBits(*word, infoOf(code).bitCount) : "-";
}

int valueBefore(int value) { return value == 0 ? kValueCount - 1 : value - 1; }

// For value 0 the predecessor is 15: Gray gives 0000 ^ 1000 = 1000, a single bit, while the
// decimal codes have no word for 15 and give 0.
unsigned changedBits(Code code, int value) {
    const auto now = codeWord(code, value);
    const auto before = codeWord(code, valueBefore(value));
    return now && before ? *now ^ *before : 0;
}

int onesIn(unsigned word) { return std::popcount(word); }

}  // namespace screens::codes

// The codes of the binary-code lesson (BCD, Aiken, Excess-3, Gray, 2-of-5)
// and what the screens ask of them: the code word of a value, its bits as
// a text, and which bits change from the value before.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screens::codes {

enum class Code { Bcd, Aiken, Excess3, Gray, TwoOutOfFive };

inline constexpr std::array<Code, 5> kCodes{Code::Bcd, Code::Aiken, Code::Excess3, Code::Gray,
                                            Code::TwoOutOfFive};

// The values of the table: 0 ... 15.
inline constexpr int kValueCount = 16;

struct CodeInfo {
    std::string_view name;     // as the column head shows it
    int bitCount;              // bits of a code word
    std::string_view weights;  // one character per bit, "" for an unweighted code
};

const CodeInfo& infoOf(Code code);

// The weight of bit i (0 = the most significant) as a text: "8" for the
// first bit of BCD; empty for a code without weights.
std::string_view weightOf(Code code, int bit);

// The code word of value 0 ... 15, most significant bit in the highest of
// bitCount bits; nothing where the code has no word for the value (the
// decimal codes above 9) or the value lies outside 0 ... 15.
std::optional<unsigned> codeWord(Code code, int value);

// The bits of a word, most significant first, with a blank between two
// bits: "0 1 1 1".
std::string spacedBits(unsigned word, int bitCount);

// The table entry of a value: spacedBits of its word, or "-".
std::string tableEntry(Code code, int value);

// The value before `value` in the table: 15 comes before 0.
int valueBefore(int value);

// The bits in which the word of `value` differs from that of the value
// before it; 0 where either has no word.
unsigned changedBits(Code code, int value);

// The number of 1 bits of a word.
int onesIn(unsigned word);

}  // namespace screens::codes

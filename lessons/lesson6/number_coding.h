// The number mode's arithmetic: which typed lines it accepts, and a number
// 0 ... 9999 in the tetrade codes, in dual and in Gray.
#pragma once

#include <string>
#include <string_view>

#include "lessons/lesson6/codes.h"

namespace lesson6 {

// The largest number the mode codes: four decimal digits.
inline constexpr int kLargestNumber = 9999;

enum class TypedNumber { Accepted, Empty, Negative, Fraction, NotANumber, TooLarge };

struct NumberVerdict {
    TypedNumber kind;
    int value = 0;  // for Accepted
};

// Whether a typed line is a number of 0 ... kLargestNumber. Blanks around
// it are ignored; a decimal comma counts like a point.
NumberVerdict judgeNumberLine(std::string_view line);

// The short hint for a refused line (empty for Accepted).
std::string_view refusalHint(TypedNumber kind);

// The decimal digits of the number, most significant first: "2026".
std::string decimalDigits(int number);

// One tetrade per decimal digit of the number, separated by blanks, for
// BCD, Aiken and Exzess-3: 2026 in BCD is "0010 0000 0010 0110".
std::string tetradesText(Code code, int number);
int tetradeBitCount(int number);

// The dual number without leading zeros ("0" for 0) and its Gray code of
// as many bits.
std::string dualText(int number);
std::string grayText(int number);
int dualBitCount(int number);

// Each bit's neighbour on the left in the dual number, as the Gray
// conversion takes it: the MSB has none (a blank), the others are the
// dual bits shifted right by one place.
std::string leftNeighbourText(int number);

}  // namespace lesson6

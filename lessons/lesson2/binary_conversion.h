// The arithmetic of the decimal-binary worksheet, kept apart from the
// drawing so that it can be checked for every number of the range.
#pragma once

#include <array>

namespace lesson2 {

inline constexpr int kBitCount = 11;
inline constexpr int kLargestNumber = 2047;  // the largest 11-bit number

// The divisor of table row k (0..10): 1024 for the top row down to 1.
constexpr int rowWeight(int row) { return 1024 >> row; }

// One row of the conversion: the number (or remainder) the row starts
// from, the bit it yields ('0' or '1') and what remains for the next row.
struct ConversionRow {
    int number = 0;
    char bit = '0';
    int rest = 0;
};

// Converts 0..2047 by successive subtraction of the divisors 1024 ... 1,
// the way the learner does it on paper: a divisor goes into the remainder
// once (bit 1) or not at all (bit 0).
std::array<ConversionRow, kBitCount> convertByDivisors(int number);

// The product bit x divisor of row k in the check column.
constexpr int checkProduct(int row, char bit) { return bit == '1' ? rowWeight(row) : 0; }

// Where the product of row k starts. The products are right-aligned on the
// page although their "####" texts begin with blanks of another width than
// the digits, so each group of rows has its own start; a lone 0 in the
// upper rows moves 4 pixels further right to stand under the others.
constexpr int checkProductX(int row, int product) {
    const int x = row == 0 ? 290 : row <= 3 ? 292 : row <= 5 ? 293 : 296;
    return row <= 5 && product == 0 ? x + 4 : x;
}

}  // namespace lesson2

/*
 * Fills the table from the largest divisor down, each row's rest becoming the next row's number.
 */
#include "lessons/lesson2/binary_conversion.h"

namespace lesson2 {

std::array<ConversionRow, kBitCount> convertByDivisors(int number) {
    std::array<ConversionRow, kBitCount> rows{};
    int remainder = number;
    for (int k = 0; ConversionRow & row : rows) {
        const int weight = rowWeight(k++);
        row.number = remainder;
        // For 26, the row of 16 yields '1' because 16 <= 26 < 32, and leaves 10.
        row.bit = weight <= remainder && remainder < 2 * weight ? '1' : '0';
        if (remainder - weight >= 0) remainder -= weight;
        row.rest = remainder;
    }
    return rows;
}

}  // namespace lesson2

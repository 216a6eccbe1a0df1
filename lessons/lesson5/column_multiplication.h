// The written multiplication of an 8-digit by a 4-digit dual number:
// partial products, column addition with carries and the 12-digit result.
#pragma once

#include <array>
#include <string>

namespace lesson5 {

struct ColumnMultiplication {
    std::array<int, 8> multiplicandBits{};  // a0 (least significant) .. a7
    std::array<int, 4> multiplierBits{};    // b0 .. b3
    // partialRows[r][i] is digit a(i) of row r (multiplier digit b(3 - r)),
    // or 0 when that multiplier digit is 0.
    std::array<std::array<int, 8>, 4> partialRows{};
    std::array<int, 12> carryCount{};     // carries entering column j (0..3)
    std::array<int, 12> productDigits{};  // d0 .. d11
    bool threeCarries = false;            // some column sum reached 6 or 7
};

// The digits of the number by repeated halving: digit 0 is the least
// significant. Numbers outside 0 .. 2^count - 1 keep their low digits.
template <std::size_t count>
std::array<int, count> dualDigits(int number) {
    std::array<int, count> digits{};
    for (int& digit : digits) {
        digit = number & 1;
        number >>= 1;
    }
    return digits;
}

ColumnMultiplication multiplyInColumns(int multiplicand, int multiplier);

// The rows as a worked example writes them, MSB first: the low `digits`
// digits of partial row r, and over the low `columns` columns of the
// product the carry row `row` (1 .. 3: '1' where at least that many carries
// enter the column, else '-') and the product's digits.
std::string partialRowText(const ColumnMultiplication& m, int r, int digits);
std::string carryRowText(const ColumnMultiplication& m, int row, int columns);
std::string productText(const ColumnMultiplication& m, int columns);

}  // namespace lesson5

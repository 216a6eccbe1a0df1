/*
 * Multiplies an 8-digit by a 4-digit dual number as on paper and turns the outcome into text rows.
 * multiplyInColumns fills the partial rows and adds them from the lowest column up; the text
 * functions only read its result.
 */
#include "lessons/lesson5/column_multiplication.h"

namespace lesson5 {

ColumnMultiplication multiplyInColumns(int multiplicand, int multiplier) {
    ColumnMultiplication m;
    m.multiplicandBits = dualDigits<8>(multiplicand);
    m.multiplierBits = dualDigits<4>(multiplier);
    for (std::size_t r = 0; r < 4; ++r)
        if (m.multiplierBits[3 - r] == 1) m.partialRows[r] = m.multiplicandBits;

    // Column j has the weight 2^j; row r is shifted so that its digit a(i)
    // stands in column i + 3 - r.
    for (std::size_t j = 0; j < 12; ++j) {
        // At most four digits and three carries meet in a column, 7 in all, so up to three carries
        // move on together. For 255 * 15, column 3 sums 4 + 2 = 6, writes 0 and passes on 3.
        // Column 11 passes nothing on, as the largest product, 3825, fits twelve digits.
        int sum = m.carryCount[j];
        for (std::size_t r = 0; r < 4; ++r) {
            if (j + r >= 3 && j + r - 3 <= 7) sum += m.partialRows[r][j + r - 3];
        }
        m.productDigits[j] = sum % 2;
        if (sum >= 6) m.threeCarries = true;
        if (j < 11) m.carryCount[j + 1] = sum / 2;
    }
    return m;
}

namespace {

// Digits d(count - 1) .. d(0) of `digits` (d0 first), each made a character.
template <std::size_t n, class Character>
std::string mostSignificantFirst(const std::array<int, n>& digits, int count, Character character) {
    std::string text;
    for (int place = count - 1; place >= 0; --place)
        text += character(digits[static_cast<std::size_t>(place)]);
    return text;
}

}  // namespace

std::string partialRowText(const ColumnMultiplication& m, int r, int digits) {
    return mostSignificantFirst(m.partialRows[static_cast<std::size_t>(r)], digits,
                                [](int d) { return static_cast<char>('0' + d); });
}

std::string carryRowText(const ColumnMultiplication& m, int row, int columns) {
    return mostSignificantFirst(m.carryCount, columns,
                                [row](int carries) { return carries >= row ? '1' : '-'; });
}

std::string productText(const ColumnMultiplication& m, int columns) {
    return mostSignificantFirst(m.productDigits, columns,
                                [](int d) { return static_cast<char>('0' + d); });
}

}  // namespace lesson5

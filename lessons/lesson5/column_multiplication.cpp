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

}  // namespace lesson5

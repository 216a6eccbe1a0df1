// Written addition and subtraction of two dual numbers, column by column
// from the LSB, as the panels write them out: the result digits and the
// carry (or borrow) row above them.
#pragma once

#include <string>

namespace lesson4 {

struct ColumnWork {
    // Both MSB first, one character per column of the `bits` columns.
    std::string digits;     // the result, without a carry out of the MSB
    std::string carries;    // '1' where the column to its right hands on a carry (borrow), else '-'
    bool carryOut = false;  // the MSB column hands one on
};

// The `bits` low digits of a and b, added or (a - b) subtracted.
ColumnWork addInColumns(int a, int b, int bits);
ColumnWork subtractInColumns(int a, int b, int bits);

// What step k (1 for the LSB column .. bits) of a worked example writes: the
// result digit of its column and the carry or borrow it hands on to the
// next column, "-" for none; after the MSB column "1" or nothing.
struct ColumnStep {
    std::string result;
    std::string carry;
};
ColumnStep columnStep(const ColumnWork& work, int k);

}  // namespace lesson4

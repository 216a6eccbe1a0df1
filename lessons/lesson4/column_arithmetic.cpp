/*
 * Computes written addition and subtraction digit by digit, so the panels can show the carries as
 * well as the result. One shared loop walks the columns from the LSB, and a small rule per
 * operation decides digit and carry. columnStep then picks from the finished work what a single
 * step has to show.
 */
#include "lessons/lesson4/column_arithmetic.h"

#include <cstddef>

namespace lesson4 {

namespace {

int digitOf(int number, int column) { return (number >> column) & 1; }

// Works from the LSB: `step` turns the two digits and the incoming carry
// into the result digit and the outgoing carry.
template <class Step>
ColumnWork inColumns(int a, int b, int bits, Step step) {
    ColumnWork work{std::string(static_cast<std::size_t>(bits), '0'),
                    std::string(static_cast<std::size_t>(bits), '-'), false};
    int carry = 0;
    for (int column = 0; column < bits; ++column) {
        // Columns count from the LSB but the strings are MSB first: with 8 bits, column 0 is index
        // 7.
        const std::size_t at = static_cast<std::size_t>(bits - 1 - column);
        // Records the carry coming into this column before it is used up. The LSB column therefore
        // always keeps its '-'.
        if (carry) work.carries[at] = '1';
        const auto [digit, out] = step(digitOf(a, column), digitOf(b, column), carry);
        work.digits[at] = static_cast<char>('0' + digit);
        carry = out;
    }
    work.carryOut = carry == 1;
    return work;
}

struct DigitAndCarry {
    int digit, carry;
};

}  // namespace

ColumnWork addInColumns(int a, int b, int bits) {
    return inColumns(a, b, bits, [](int x, int y, int in) {
        const int sum = x + y + in;
        return DigitAndCarry{sum % 2, sum / 2};
    });
}

ColumnWork subtractInColumns(int a, int b, int bits) {
    return inColumns(a, b, bits, [](int x, int y, int in) {
        const int difference = x - y - in;
        // The difference lies between -2 and 1. Adding 2 brings a negative one back to a digit: 0
        // - 1 - 1 = -2 gives 0 with a borrow.
        return difference < 0 ? DigitAndCarry{difference + 2, 1} : DigitAndCarry{difference, 0};
    });
}

ColumnStep columnStep(const ColumnWork& work, int k) {
    const std::size_t bits = work.digits.size();
    const auto column = static_cast<std::size_t>(k - 1);
    const std::string result(1, work.digits[bits - 1 - column]);
    // The MSB has no column to its left, so the index below would run under zero; carryOut stands
    // in for it.
    if (column + 1 == bits) return {result, work.carryOut ? "1" : ""};
    return {result, std::string(1, work.carries[bits - 2 - column])};
}

}  // namespace lesson4

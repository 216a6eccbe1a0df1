// The arithmetic behind the binary-number lesson: the conversion table for
// every number it accepts, the typed-number rules and the code signals.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson2/binary_conversion.h"
#include "lessons/lesson2/code_table.h"
#include "lessons/lesson2/number_keys.h"

namespace {

using namespace lesson2;

// Checks the lesson's arithmetic directly, without running a screen. The conversion is tried for
// every accepted number, with each row tied to the one above and the products added up again to
// the number. The judgement of typed values and the figures of the code signals are compared with
// fixed tables.
TEST(BinaryConversion, EveryNumberOfTheRangeAddsUp) {
    for (int n = 0; n <= kLargestNumber; ++n) {
        const auto rows = convertByDivisors(n);
        int sum = 0;
        for (int k = 0; k < kBitCount; ++k) {
            SCOPED_TRACE(std::to_string(n) + ", row " + std::to_string(k));
            const std::size_t i = static_cast<std::size_t>(k);
            const ConversionRow& row = rows[i];
            // Row 0 holds the highest of the eleven bits, so row k is bit 10 - k: for 1765 row 2
            // looks at bit 8, which is 0.
            ASSERT_EQ(row.bit, (n >> (10 - k)) & 1 ? '1' : '0');
            // Each row starts from what the row above left and takes its
            // divisor away exactly when its bit is 1.
            ASSERT_EQ(row.number, k == 0 ? n : rows[i - 1].rest);
            ASSERT_EQ(row.rest, row.number - checkProduct(k, row.bit));
            ASSERT_GE(row.rest, 0);
            // A rest below the row's own weight makes sure that the next weight, half as large,
            // fits at most once, so 0 and 1 suffice as digits.
            ASSERT_LT(row.rest, rowWeight(k));
            sum += checkProduct(k, row.bit);
        }
        ASSERT_EQ(rows[10].rest, 0) << n;
        ASSERT_EQ(sum, n);
    }
}

TEST(TypedNumber, OnlyWholeNumbersOfTheRangeAreTaken) {
    struct Case {
        float typed;
        TypedNumber verdict;
        // Means something only for accepted values; the refused ones carry a 0 as filler.
        int taken;
    };
    // The value is judged before its fraction is dropped: 2047.5 is too large although its whole
    // part would fit, and -0.25 is negative although its whole part is 0.
    const Case cases[] = {
        {0.0f, TypedNumber::Accepted, 0},    {2047.0f, TypedNumber::Accepted, 2047},
        {12.7f, TypedNumber::Accepted, 12},  {0.5f, TypedNumber::Accepted, 0},
        {2047.5f, TypedNumber::TooLarge, 0}, {2048.0f, TypedNumber::TooLarge, 0},
        {1e30f, TypedNumber::TooLarge, 0},   {-1.0f, TypedNumber::Negative, 0},
        {-0.25f, TypedNumber::Negative, 0},  {-1e30f, TypedNumber::Negative, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(judgeTypedNumber(c.typed), c.verdict);
        // The whole part is asked for only after acceptance, since a value like 1e30 does not fit
        // into an int.
        if (c.verdict == TypedNumber::Accepted) {
            EXPECT_EQ(wholePartOf(c.typed), c.taken);
        }
    }
}

TEST(CodeSignals, AreTheSixteenRowsOfTheTable) {
    // Each bit is 10 to the right, with 9 up or down where the level changes. Equal neighbours
    // share one stroke, so 0110 is R10U9R20D9R10, and a signal ending high drops back to the base
    // line.
    const char* const table[kCodeRowCount] = {
        "R40",                   // 0000
        "R30U9R10D9",            // 0001
        "R20U9R10D9R10",         // 0010
        "R20U9R20D9",            // 0011
        "R10U9R10D9R20",         // 0100
        "R10U9R10D9R10U9R10D9",  // 0101
        "R10U9R20D9R10",         // 0110
        "R10U9R30D9",            // 0111
        "U9R10D9R30",            // 1000
        "U9R10D9R20U9R10D9",     // 1001
        "U9R10D9R10U9R10D9R10",  // 1010
        "U9R10D9R10U9R20D9",     // 1011
        "U9R20D9R20",            // 1100
        "U9R20D9R10U9R10D9",     // 1101
        "U9R30D9R10",            // 1110
        "U9R40D9",               // 1111
    };
    for (int v = 0; v < kCodeRowCount; ++v) EXPECT_EQ(codeSignalFigure(v), table[v]) << v;
    // Neither value is a row of the table, so none of the sixteen figures may come back.
    EXPECT_EQ(codeSignalFigure(kNoCodeRow), "");
    EXPECT_EQ(codeSignalFigure(-1), "");
}

}  // namespace

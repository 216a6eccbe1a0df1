// The arithmetic behind the binary-number lesson: the conversion table for
// every number it accepts, the typed-number rules and the code signals.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson2/binary_conversion.h"
#include "lessons/lesson2/code_table.h"
#include "lessons/lesson2/number_keys.h"

namespace {

using namespace lesson2;

TEST(BinaryConversion, EveryNumberOfTheRangeAddsUp) {
    for (int n = 0; n <= kLargestNumber; ++n) {
        const auto rows = convertByDivisors(n);
        int sum = 0;
        for (int k = 0; k < kBitCount; ++k) {
            const ConversionRow& row = rows[k];
            ASSERT_EQ(row.bit, (n >> (10 - k)) & 1 ? '1' : '0') << n << " row " << k;
            // Each row starts from what the row above left and takes its
            // divisor away exactly when its bit is 1.
            ASSERT_EQ(row.number, k == 0 ? n : rows[k - 1].rest) << n << " row " << k;
            ASSERT_EQ(row.rest, row.number - checkProduct(k, row.bit)) << n << " row " << k;
            ASSERT_GE(row.rest, 0);
            ASSERT_LT(row.rest, rowWeight(k)) << n << " row " << k;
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
        int taken;
    };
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
        if (c.verdict == TypedNumber::Accepted) {
            EXPECT_EQ(wholePartOf(c.typed), c.taken);
        }
    }
}

// The rule of the code signals, written out independently of the stored
// strings: start on the base line, rise at 0 -> 1, fall at 1 -> 0 and after
// a final 1, join equal neighbours into one stroke of 10 pixels per bit.
std::string codeSignalByRule(int v) {
    std::string figure;
    int level = 0, run = 0;
    for (int b = 3; b >= 0; --b) {
        const int bit = (v >> b) & 1;
        if (bit != level) {
            if (run) figure += "R" + std::to_string(run);
            figure += bit ? "U9" : "D9";
            level = bit;
            run = 0;
        }
        run += 10;
    }
    figure += "R" + std::to_string(run);
    if (level) figure += "D9";
    return figure;
}

TEST(CodeSignals, FollowTheRuleForAllSixteenRows) {
    for (int v = 0; v < kCodeRowCount; ++v)
        EXPECT_EQ(codeSignalFigure(v), codeSignalByRule(v)) << v;
    EXPECT_EQ(codeSignalFigure(5), "R10U9R10D9R10U9R10D9");
    EXPECT_EQ(codeSignalFigure(kNoCodeRow), "");
    EXPECT_EQ(codeSignalFigure(-1), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/pulse_figure.h"

namespace {

using screens::pulseFigure;

// The code-table rows of lesson 2, patterns 0000 ... 1111.
constexpr std::array<const char*, 16> kTableRows = {
    "R40",           "R30U9R10D9",           "R20U9R10D9R10",        "R20U9R20D9",
    "R10U9R10D9R20", "R10U9R10D9R10U9R10D9", "R10U9R20D9R10",        "R10U9R30D9",
    "U9R10D9R30",    "U9R10D9R20U9R10D9",    "U9R10D9R10U9R10D9R10", "U9R10D9R10U9R20D9",
    "U9R20D9R20",    "U9R20D9R10U9R10D9",    "U9R30D9R10",           "U9R40D9",
};

// The nibble signals of lesson 3, values 0 ... 15.
constexpr std::array<const char*, 16> kNibbles = {
    "R40",
    "R30U40R10D40",
    "R20U40R10D40R10",
    "R20U40R20D40",
    "R10U40R10D40R20",
    "R10U40R10D40R10U40R10D40",
    "R10U40R20D40R10",
    "R10U40R30D40",
    "U40R10D40R30",
    "U40R10D40R20U40R10D40",
    "U40R10D40R10U40R10D40R10",
    "U40R10D40R10U40R20D40",
    "U40R20D40R20",
    "U40R20D40R10U40R10D40",
    "U40R30D40R10",
    "U40R40D40",
};

// The negative-number table of lesson 4, +7 down to -7 in the 4-bit two's
// complement.
struct SignedRow {
    int value;
    const char* figure;
};
constexpr SignedRow kSignedRows[] = {
    {7, "R10U9R30D9"},
    {6, "R10U9R20D9R10"},
    {5, "R10U9R10D9R10U9R10D9"},
    {4, "R10U9R10D9R20"},
    {3, "R20U9R20D9"},
    {2, "R20U9R10D9R10"},
    {1, "R30U9R10D9"},
    {0, "R40"},
    {-1, "U9R40D9"},
    {-2, "U9R30D9R10"},
    {-3, "U9R20D9R10U9R10D9"},
    {-4, "U9R20D9R20"},
    {-5, "U9R10D9R10U9R20D9"},
    {-6, "U9R10D9R10U9R10D9R10"},
    {-7, "U9R10D9R20U9R10D9"},
};

TEST(PulseFigures, CodeTableRows) {
    for (unsigned v = 0; v < 16; ++v)
        EXPECT_EQ(pulseFigure(v, 4, screens::kTableRowPulse), kTableRows[v]) << v;
}

TEST(PulseFigures, NibbleSignals) {
    for (unsigned v = 0; v < 16; ++v)
        EXPECT_EQ(pulseFigure(v, 4, screens::kNibblePulse), kNibbles[v]) << v;
}

TEST(PulseFigures, NegativeNumberRows) {
    for (const SignedRow& row : kSignedRows)
        EXPECT_EQ(pulseFigure(unsigned(row.value) & 15u, 4, screens::kTableRowPulse), row.figure)
            << row.value;
}

TEST(PulseFigures, TailJoinsTrailingZerosAndFollowsAFinalPulse) {
    EXPECT_EQ(pulseFigure(0b00100, 5, screens::kCodeWordPulse), "R8U40R4D40R10");
    EXPECT_EQ(pulseFigure(0b00111, 5, screens::kCodeWordPulse), "R8U40R12D40R2");
    EXPECT_EQ(pulseFigure(0b11111, 5, screens::kCodeWordPulse), "U40R20D40R2");
}

// A serial line goes on before and after its bits: edges only between them.
TEST(PulseFigures, LineSignalsHaveNoEdgeAtEitherEnd) {
    using screens::lineSignalFigure;
    EXPECT_EQ(lineSignalFigure(0b1001, 4, {10, 9}), "R10D9R20U9R10");
    EXPECT_EQ(lineSignalFigure(0b0110, 4, {10, 9}), "R10U9R20D9R10");
    EXPECT_EQ(lineSignalFigure(0b1111, 4, {10, 9, 5}), "R40");  // the tail is not used
    // A frame of 'a' with the resting line around it: 1 0100001111 1.
    EXPECT_EQ(lineSignalFigure(0b101000011111, 12, {24, 20}), "R24D20R24U20R24D20R96U20R120");
}

}  // namespace

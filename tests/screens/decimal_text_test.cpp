/*
 * Checks that decimalText writes a decimal comma, keeps the places asked for, carries 9.96 to
 * "10,0" and drops the minus sign when -0.04 rounds to "0,0".
 */
#include "screens/decimal_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalText, GermanDecimalsRounded) {
    struct Case {
        double value;
        int places;
        const char* text;
    };
    const Case cases[] = {
        {40.909, 1, "40,9"},   {-0.125, 3, "-0,125"}, {3.0, 0, "3"},         {0.04, 1, "0,0"},
        {-0.04, 1, "0,0"},     {49.92, 1, "49,9"},    {0.0625, 4, "0,0625"}, {-7.86, 1, "-7,9"},
        {204.545, 1, "204,5"}, {9.96, 1, "10,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::decimalText(c.value, c.places), c.text) << c.value;
}

}  // namespace

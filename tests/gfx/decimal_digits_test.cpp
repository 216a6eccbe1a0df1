// Digit-by-digit conversions checked against the C library's, which are
// correctly rounded: ties, the ends of the float range and texts longer
// than the digits kept.
#include "gfx/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "gfx/numbers.h"

namespace {

float viaStrtof(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Measures first and prints second: snprintf with a null buffer returns the length without the
// terminator, so the string gets one character more for the NUL that the second call writes, and
// pop_back removes it again. For 0.125 with 2 decimals that is length 4, a buffer of 5 and the
// text "0.12".
std::string printfFixed(double x, int decimals) {
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, x);
    std::string s(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*f", decimals, x);
    s.pop_back();
    return s;
}

float nearest(const std::string& text) { return gfx::DecimalDigits::read(text).nearestFloat(); }

TEST(DecimalDigits, ReadsTheNearestFloatAsStrtofDoes) {
    // A tie goes to the even neighbour, here 0; a single further digit puts the text above the
    // tie, and the smallest subnormal is nearest.
    const std::string halfOfSmallest =  // 2^-150, exactly between 0 and the smallest float
        "0." + std::string(45, '0') +
        "7006492321624085354618647916449580656401309709382578858785341419448955413429303007433190"
        "94181060791015625";
    // With 900 zeros the deciding digit can stand far behind the rest: "16777217." + many is a tie
    // and gives 16777216, but a 1 after those zeros must still tip it to 16777218. "1" + many
    // overflows to infinity, "0." + many + "1" underflows to 0.
    const std::string many(900, '0');
    const char* const cases[] = {
        "16777217",  // halfway between 2^24 and 2^24 + 2: to the even one
        "16777219",
        "16777217.000000000000000000000000001",
        "0.1",
        "0.30000001",
        "3.",
        ".000001",
        "340282346638528859811704183484516925440",               // the largest float
        "340282356779733661637539395458142568447.9999",          // just under halfway above it
        "340282356779733661637539395458142568448",               // halfway: infinity
        "0.00000000000000000000000000000000000001175494350822",  // about the smallest normal
        "0.0000000000000000000000000000000000000117549428",      // the largest subnormal, near
        "1.00000005960464477539062499",
        "1.000000059604644775390625",
        "00000123.4500000",
    };
    for (const char* text : cases) EXPECT_EQ(nearest(text), viaStrtof(text)) << text;
    for (const std::string& text :
         {halfOfSmallest, halfOfSmallest + "1", "1" + many, "0." + many + "1", "16777217." + many,
          "16777217." + many + "1", "1" + many + "." + many}) {
        EXPECT_EQ(nearest(text), viaStrtof(text)) << text.size() << " characters";
    }
    EXPECT_EQ(nearest(halfOfSmallest), 0.0f);
    EXPECT_EQ(nearest(halfOfSmallest + "1"), std::numeric_limits<float>::denorm_min());

    // A fixed seed makes each run check the same texts; the unsigned arithmetic wraps modulo 2^32.
    uint32_t seed = 7;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = 1 + static_cast<int>(next() % 30);
        // Ranges from -20 to 39. Inside the text it places the point, at or beyond the length it
        // leaves a whole number, and below 0 it asks for leading zeros: -3 with the digits 57
        // gives 0.00057.
        const int point = static_cast<int>(next() % 60) - 20;
        for (int k = 0; k < length; ++k) {
            if (k == point) text += '.';
            // The low bits of such a generator repeat after short periods, so the digit is taken
            // from higher ones.
            text += static_cast<char>('0' + (next() >> 8) % 10);
        }
        if (point < 0) text = "0." + std::string(static_cast<std::size_t>(-point), '0') + text;
        ASSERT_EQ(nearest(text), viaStrtof(text)) << text;
    }
}

// Every float printed with all its digits reads back as itself, and the
// digits are those of printf.
TEST(DecimalDigits, TakesFloatsAndDoublesApartExactly) {
    uint32_t bits = 1;
    for (int i = 0; i < 4000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        // The smallest float, 2^-149, ends at its 149th decimal, so 150 decimals show every float
        // in full.
        const std::string text = gfx::fixedDecimals(std::fabs(f), 150);
        ASSERT_EQ(text, printfFixed(std::fabs(f), 150));
        ASSERT_EQ(nearest(text), std::fabs(f)) << text;
    }
    const double doubles[] = {0.0,
                              -0.0,
                              0.005,
                              0.015,
                              2.675,
                              1e-300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              -123456789.125,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    // Comparing texts lets NaN and -0.0 be checked too, which == on the values could not do. The
    // smallest double ends at decimal 1074, so 1100 reaches past its last digit.
    for (const double d : doubles)
        for (const int decimals : {0, 2, 20, 1100})
            EXPECT_EQ(gfx::fixedDecimals(d, decimals), printfFixed(d, decimals))
                << d << " " << decimals;
    uint64_t wide = 3;
    for (int i = 0; i < 3000; ++i) {
        wide = wide * 6364136223846793005ull + 1442695040888963407ull;
        double d;
        std::memcpy(&d, &wide, sizeof d);
        // The replacement has 44 bits, so dividing by 1024 is exact. Its short binary fractions
        // often give true ties, such as .5 at 0 decimals or .125 at 2.
        if (!std::isfinite(d) || std::fabs(d) > 1e30) d = static_cast<double>(wide >> 20) / 1024.0;
        for (const int decimals : {0, 1, 2, 7})
            ASSERT_EQ(gfx::fixedDecimals(d, decimals), printfFixed(d, decimals)) << d;
    }
}

TEST(DecimalDigits, RoundsHalvesToEven) {
    // The count is of significant digits, not decimals: 2 digits of 1.25 are 1.2, of 0.125 they
    // are 0.12. Asking for more digits than there are leaves the number as it is.
    const struct {
        const char* text;
        int count;
        const char* expected;
    } cases[] = {
        {"2.5", 1, "2"},      {"3.5", 1, "4"},    {"2.51", 1, "3"}, {"9.5", 1, "10"},
        {"0.5", 0, "0"},      {"0.6", 0, "1"},    {"0.05", 0, "0"}, {"999.5", 3, "1000"},
        {"0.125", 2, "0.12"}, {"1.25", 2, "1.2"}, {"7", 5, "7"},
    };
    for (const auto& c : cases) {
        gfx::DecimalDigits d = gfx::DecimalDigits::read(c.text);
        d.keepDigits(c.count);
        // Digits kept minus digits before the point: 1.2 has 2 - 1 = 1 decimal. When 999.5 is
        // rounded to 1000 the point lies beyond the three digits kept, and the max stops the count
        // from going negative.
        const int decimals = std::max(0, d.digitCount() - d.point());
        EXPECT_EQ(d.fixedText(decimals), c.expected) << c.text << " to " << c.count;
    }
}

}  // namespace

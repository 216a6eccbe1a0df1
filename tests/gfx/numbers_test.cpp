/*
 * Checks the conversions between numbers and text, the rounding to int and the CP437 coding. Small
 * tables give the expected result for each special case. Where a reference exists, printf_numbers
 * for the texts and std::nearbyint for the rounding, long runs of values are compared against it
 * as well. The two parsers are a pair with different strictness: parseNumber takes what it can and
 * falls back to 0, while parseWholeNumber gives no value unless the entire line is one number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/printf_numbers.h"
#include "gfx/cp437.h"
#include "gfx/numbers.h"

namespace {

// The sign takes one of the # places, so -5 just fills "##". A value too wide for its field is
// written in full behind a %, as 1234 in "###". A negative value that rounds to zero loses its
// sign.
TEST(FormatNumber, LaysTheValueOutInItsField) {
    const struct {
        const char* format;
        float value;
        std::string expected;
    } cases[] = {
        {"##.#", 2.5f, " 2.5"},    {"####", 37, "  37"},       {"##.#kHz", 8, " 8.0kHz"},
        {"###µs", 42, " 42\xE6s"}, {" ###", 7, "   7"},        {"#", 3, "3"},
        {"##", -5, "-5"},          {"###.#", 12.34f, " 12.3"}, {"##.#", 0.04f, " 0.0"},
        {"##.#", -0.04f, " 0.0"},  {"###", 1234, "%1234"},
    };
    for (const auto& c : cases) {
        // The format goes in as CP437, where µ is one byte, so the expected text holds \xE6.
        const std::string format = cp437::fromUtf8(c.format);
        EXPECT_EQ(gfx::formatNumber(format, c.value), c.expected) << c.format << " " << c.value;
    }
    // A field longer than any buffer of digits: every decimal is written.
    EXPECT_EQ(gfx::formatNumber("#." + std::string(70, '#'), 0.5f), "0.5" + std::string(69, '0'));
}

// The first character is a blank or a minus sign. 123456 is still written out, while 1e7 switches
// to the exponent form.
TEST(NumberToString, IsTheShortestFormWithASignPlace) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0, " 0"},
        {5, " 5"},
        {-3, "-3"},
        {2047, " 2047"},
        {0.5f, " 0.5"},
        {-12.25f, "-12.25"},
        {0.1f, " 0.1"},
        {1.0f / 3, " 0.3333333"},
        {1e7f, " 1E+07"},
        {123456, " 123456"},
        {std::numeric_limits<float>::infinity(), " Inf"},
        {-std::numeric_limits<float>::infinity(), "-Inf"},
        {std::numeric_limits<float>::quiet_NaN(), " NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(gfx::numberToString(c.value), c.expected) << c.value;
}

// The digits are written without printf; they must be printf's, ties,
// negative zeros and values beyond the fast path included.
TEST(NumberTexts, AreThoseOfPrintf) {
    // 0.25, 2.5 and 3.5 are exact in binary and so are true ties at one or no decimals; 0.35 is
    // not and lies slightly off the tie.
    std::vector<float> values{0.25f,     0.35f,    2.5f,  3.5f,       -0.04f,      -0.0f,
                              0.05f,     9999.95f, 1e7f,  9999999.0f, 16777216.0f, 1e-5f,
                              123456.7f, 1e9f,     3e10f, -7.75f};
    // Multiples of 1/40 between -500 and 500, many of them on or right beside a tie at one
    // decimal.
    for (int i = -20000; i <= 20000; i += 7) values.push_back(static_cast<float>(i) / 40.0f);
    uint32_t bits = 1;
    for (int i = 0; i < 3000; ++i) {
        // Unsigned arithmetic wraps by definition, and the fixed start gives the same values on
        // each run.
        bits = bits * 1664525u + 1013904223u;
        float f;
        // Taking the raw bits as a float reaches every range of exponents, and may also give
        // infinities and NaN. The second value stays within 2.5 million, in eighths as far as a
        // float can hold them.
        std::memcpy(&f, &bits, sizeof f);
        values.push_back(f);
        values.push_back(static_cast<float>(bits % 20000000u) / 8.0f);
    }
    const char* const formats[] = {"#",    "##",      "####", "##.#",   "###.#",
                                   " ###", "##.#kHz", "#.##", "#.####", "x#.#####y"};
    for (const float v : values) {
        ASSERT_EQ(gfx::numberToString(v), printf_numbers::numberToString(v)) << v;
        for (const char* format : formats)
            ASSERT_EQ(gfx::formatNumber(format, v), printf_numbers::formatNumber(format, v))
                << format << " " << v;
    }
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number; with no digits at all the result is 0.
TEST(ParseNumber, ReadsTheLeadingNumberOnly) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"7", 7}, {"  42", 42}, {"-3.5", -3.5f}, {"+8", 8}, {"12abc", 12}, {".5", 0.5f},
        {"f", 0}, {"", 0},      {"\r", 0},       {"-", 0},  {"1 2", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(gfx::parseNumber(c.text), c.expected) << c.text;
    // The string is built from a list because a plain literal would end at its zero byte.
    EXPECT_EQ(gfx::parseNumber(std::string{'\0', 'H'}), 0);
}

// Blanks around the number are allowed, anything else beside it is not: "12abc" gives no value
// here but 12 in parseNumber. A point needs a digit on at least one side.
TEST(ParseWholeNumber, TakesOnlyLinesThatAreOneNumber) {
    const struct {
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"27", 27.0f},           {" 15 ", 15.0f},       {"-3", -3.0f},
        {"2.5", 2.5f},           {"+8", 8.0f},          {".5", 0.5f},
        {"", std::nullopt},      {"  ", std::nullopt},  {"j0", std::nullopt},
        {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt},     {"3.", 3.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(gfx::parseWholeNumber(c.text), c.expected) << c.text;
}

// 2.5 lies between 2 and 3 and goes to 2, 3.5 goes to 4. A value too large for an int gives the
// largest int.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(gfx::roundHalfEven(2.5), 2);
    EXPECT_EQ(gfx::roundHalfEven(3.5), 4);
    EXPECT_EQ(gfx::roundHalfEven(-2.5), -2);
    EXPECT_EQ(gfx::roundHalfEven(1046.5), 1046);
    EXPECT_EQ(gfx::roundHalfEven(698.46), 698);
    EXPECT_EQ(gfx::roundHalfEven(1e30), 2147483647);
}

// The same integer as nearbyint wherever the result fits an int, the
// limits beyond, 0 for NaN.
TEST(RoundHalfEven, AgreesWithNearbyintUpToTheLimits) {
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and cutting off would give 1
    // instead of 0. The values near 2147483647 and -2147483648 still round into the range of int,
    // so the cast of nearbyint is defined for them.
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            0.49999999999999994,
                            -1.4999999999999998,
                            2147483646.5,
                            2147483646.75,
                            -2147483647.5,
                            -2147483648.25,
                            1e-300,
                            75.5f,
                            -212.5f,
                            639.49999f};
    for (const double v : cases)
        EXPECT_EQ(gfx::roundHalfEven(v), static_cast<int>(std::nearbyint(v))) << v;
    // Coordinates in eighth steps, and the floats next to them.
    for (float v = -2000.0f; v <= 2000.0f; v += 0.125f) {
        // An eighth is exact in binary, so the loop meets each half precisely. The neighbouring
        // floats lie just off it and must go to the nearer integer, not the even one.
        EXPECT_EQ(gfx::roundHalfEven(v), static_cast<int>(std::nearbyint(v))) << v;
        const float up = std::nextafter(v, 1e9f), down = std::nextafter(v, -1e9f);
        EXPECT_EQ(gfx::roundHalfEven(up), static_cast<int>(std::nearbyint(up))) << up;
        EXPECT_EQ(gfx::roundHalfEven(down), static_cast<int>(std::nearbyint(down))) << down;
    }
    // From here on the expected limits are written out, since casting a double beyond the range of
    // int, or a NaN, is undefined.
    EXPECT_EQ(gfx::roundHalfEven(2147483647.0), 2147483647);
    EXPECT_EQ(gfx::roundHalfEven(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(gfx::roundHalfEven(-1e30), -2147483647 - 1);
    EXPECT_EQ(gfx::roundHalfEven(std::nan("")), 0);
}

TEST(Cp437, LiteralsAndRoundTrips) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // "be" would become part of it.
    EXPECT_EQ("Übertragung"_cp,
              "\x9A"
              "bertragung");
    EXPECT_EQ("äöüßµ°±»«─┘¿"_cp, "\x84\x94\x81\xE1\xE6\xF8\xF1\xAF\xAE\xC4\xD9\xA8");
    // The euro sign has no place in CP437 and becomes a question mark.
    EXPECT_EQ(cp437::fromUtf8("Grüße €"),
              "Gr\x81\xE1"
              "e ?");
    // All 256 bytes, zero and the control codes included, must survive the round trip, so no two
    // of them may share a character.
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(cp437::fromUtf8(cp437::toUtf8(all)), all);
}

// Only the shortest form of a character is one: an overlong '/' must not
// pass for a slash, nor a surrogate or a value past Unicode for anything.
TEST(Cp437, MalformedUtf8IsNoCharacter) {
    // The first three are a slash in two, three and four bytes, then comes the surrogate D800 and
    // last 110000, one past the end of Unicode.
    for (const char* bad :
         {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        std::size_t i = 0;
        EXPECT_EQ(cp437::decodeUtf8(bad, i), char32_t{0xFFFD}) << testing::PrintToString(bad);
    }
    std::size_t i = 0;
    // The highest code point there is must still be accepted, which pins the limit from the other
    // side.
    EXPECT_EQ(cp437::decodeUtf8("\xF4\x8F\xBF\xBF", i), char32_t{0x10FFFF});
}

}  // namespace

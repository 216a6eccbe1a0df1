// The computations of lesson 3 on their own: digits of every byte, typed
// hexadecimal keys, the nibble signals.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/lesson3/dec_to_hex.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/nibble_signals.h"

namespace lesson3 {
namespace {

// Callers pass 0 to 255 with "%02X" or "%02x", so the result has exactly two digits, padded with a
// zero: 10 becomes "0A".
std::string hexOf(int v, const char* format) {
    char buf[8];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

TEST(HexDigits, EveryByteSplitsIntoItsTwoHexadecimalDigits) {
    for (int v = 0; v <= 255; ++v) {
        HexLessonState s;
        setByteValue(s, v);
        SCOPED_TRACE(v);
        EXPECT_EQ(s.highHexDigit + s.lowHexDigit, hexOf(v, "%02X"));
        EXPECT_EQ(s.highDigitText, std::to_string(v / 16));
        EXPECT_EQ(s.lowDigitText, std::to_string(v % 16));
        EXPECT_EQ(s.decimalText, " " + std::to_string(v));
    }
}

// Covers the way back from typed text to number, in both letter cases. For v = 243 the keys "f"
// and "3" parse to 15 and 3, and setNibbles must rebuild 15 * 16 + 3 = 243. The digits shown are
// compared with the capital form even when small letters were typed.
TEST(HexDigits, EveryTypedPairOfDigitsGivesItsByte) {
    for (const char* format : {"%02X", "%02x"}) {
        for (int v = 0; v <= 255; ++v) {
            const std::string typed = hexOf(v, format);
            const auto high = parseHexDigit(typed.substr(0, 1));
            const auto low = parseHexDigit(typed.substr(1, 1));
            ASSERT_TRUE(high && low) << typed;
            HexLessonState s;
            setNibbles(s, high->value, low->value);
            EXPECT_EQ(s.byteValue, v) << typed;
            EXPECT_EQ(s.decimalText, " " + std::to_string(v)) << typed;
            EXPECT_EQ(s.highHexDigit + s.lowHexDigit, hexOf(v, "%02X")) << typed;
        }
    }
}

TEST(HexDigits, LettersGiveTheirValueAsTextAndTheCapitalDigit) {
    const auto lower = parseHexDigit("c");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->digitText, "12");
    EXPECT_EQ(lower->hexDigit, "C");
    EXPECT_EQ(lower->value, 12);
}

TEST(HexDigits, KeysThatAreNoHexadecimalDigitAreRefused) {
    // "/" and ":" stand just outside "0" to "9" in ASCII, "@" and "G" outside "A" to "F", "`" and
    // "g" outside "a" to "f". The string with the zero byte is built from an initializer list,
    // since a plain literal would end at that byte and only repeat the empty case.
    const std::vector<std::string> keys{
        "G", "g", "/", ":", "@", "`", " ", "", "\r", "12", std::string{'\0', 'M'}, "\x84"};
    for (const std::string& key : keys) EXPECT_FALSE(parseHexDigit(key)) << key;
}

TEST(DecimalInput, OnlyWholeNumbersOfOneByteAreConverted) {
    for (float v : {0.0f, 1.0f, 65.0f, 255.0f}) EXPECT_TRUE(isByteNumber(v)) << v;
    // The fractions lie inside the byte range, so a range check alone would let them through; -1
    // and 256 are the nearest whole numbers outside it.
    for (float v : {-1.0f, 256.0f, 12.5f, 254.99f, 0.5f, 1e9f}) EXPECT_FALSE(isByteNumber(v)) << v;
    // Typed lines: a letter is no number at all (it used to count as 0).
    EXPECT_EQ(decimalNumberOf(" 65 "), 65);
    EXPECT_EQ(decimalNumberOf("0"), 0);
    for (const char* line : {"", "a", "F3", "6 5", "1,5", "256"})
        EXPECT_EQ(decimalNumberOf(line), std::nullopt) << line;
}

// The nibble strings exactly as the lesson's pulse table lists them.
TEST(NibbleSignals, FigureStringsAndBitTextsOfAllSixteenDigits) {
    struct Row {
        const char* figure;
        const char* bits;
        int textShift;
    };
    // Row v belongs to digit v. The R lengths of a row add up to 40, ten per bit, and neighbouring
    // ones share a single U40 and D40. So 5 = 0101 reads R10, U40R10D40, R10, U40R10D40, while 6 =
    // 0110 has one pulse of R20.
    const Row table[16] = {
        {"R40", "0 0 0 0", -1},
        {"R30U40R10D40", "0 0 0 1", -1},
        {"R20U40R10D40R10", "0 0 1 0", 0},
        {"R20U40R20D40", "0 0 1 1", 0},
        {"R10U40R10D40R20", "0 1 0 0", 0},
        {"R10U40R10D40R10U40R10D40", "0 1 0 1", 0},
        {"R10U40R20D40R10", "0 1 1 0", 0},
        {"R10U40R30D40", "0 1 1 1", 0},
        {"U40R10D40R30", "1 0 0 0", -1},
        {"U40R10D40R20U40R10D40", "1 0 0 1", 0},
        {"U40R10D40R10U40R10D40R10", "1 0 1 0", 0},
        {"U40R10D40R10U40R20D40", "1 0 1 1", 0},
        {"U40R20D40R20", "1 1 0 0", 0},
        {"U40R20D40R10U40R10D40", "1 1 0 1", 0},
        {"U40R30D40R10", "1 1 1 0", 1},
        {"U40R40D40", "1 1 1 1", 2},
    };
    for (int v = 0; v < 16; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(nibbleFigure(v), table[v].figure);
        EXPECT_EQ(nibbleBitText(v), table[v].bits);
        EXPECT_EQ(nibbleBitTextX(v, 123), 123 + table[v].textShift);
    }
}

TEST(NibbleSignals, ValuesOutsideANibbleHaveNoSignal) {
    EXPECT_EQ(nibbleFigure(-1), "");
    EXPECT_EQ(nibbleFigure(16), "");
}

}  // namespace
}  // namespace lesson3

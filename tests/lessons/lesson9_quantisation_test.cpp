// The quantisation behind lesson 9's resolution experiment: codes of n
// bits, and the measured signal-to-noise ratio against values computed
// independently of this code (a separate script, in double precision, from
// the same single-precision samples).
#include <gtest/gtest.h>

#include "lessons/lesson9/quantisation.h"
#include "screens/code_word.h"

namespace {

TEST(Lesson9Quantisation, MeasuredSignalToNoiseRatio) {
    struct Case {
        int bits;
        float amplitude;
        float frequency;
        double db;
    };
    const Case cases[] = {
        // Full scale: near the rule of thumb (49.9 dB at 8 bits), a little
        // below it since 30 Vss do not fill the 32 V range.
        {8, 30.0f, 2.2f, 48.380},
        {5, 25.0f, 2.2f, 29.442},
        {6, 10.0f, 2.2f, 27.667},
        {7, 30.0f, 9.0f, 42.873},
        {3, 30.0f, 0.3f, 16.055},
        // Clipped at +-8 V: worse than the rule's 13.8 dB.
        {2, 30.0f, 2.2f, 7.863},
        // Small amplitudes: far below the rule.
        {8, 1.0f, 2.2f, 20.953},
        // Below half a step every sample becomes 0: the error is the signal.
        {4, 2.0f, 2.2f, 0.000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.bits << " bits, A " << c.amplitude << ", F " << c.frequency);
        lesson9::PcmLesson s;
        s.bits = c.bits;
        s.amplitude = c.amplitude;
        s.frequency = c.frequency;
        const lesson9::QuantisationPowers p = lesson9::quantisationPowers(s);
        ASSERT_GT(p.error, 0.0);
        EXPECT_NEAR(lesson9::signalToNoiseDb(p), c.db, 0.01);
    }
}

TEST(Lesson9Quantisation, NoSignalHasNoPower) {
    lesson9::PcmLesson s;
    s.amplitude = 0.0f;
    const lesson9::QuantisationPowers p = lesson9::quantisationPowers(s);
    EXPECT_EQ(p.signal, 0.0);
    EXPECT_EQ(p.error, 0.0);
}

TEST(Lesson9Quantisation, StepsRuleOfThumbAndBitRate) {
    EXPECT_EQ(lesson9::quantisationStep(2), 8.0f);
    EXPECT_EQ(lesson9::quantisationStep(5), 1.0f);
    EXPECT_EQ(lesson9::quantisationStep(8), 0.125f);
    EXPECT_NEAR(lesson9::ruleOfThumbDb(8), 49.92, 1e-9);
    EXPECT_NEAR(lesson9::bitRateKbits(5), 204.545, 0.001);
}

// Rounded to the nearest step, halves to even, and held within the
// symmetric range: -2^(n-1) is never coded.
TEST(Lesson9Quantisation, CodesRoundAndClipSymmetrically) {
    struct Case {
        float volts;
        int bits;
        int code;
    };
    const Case cases[] = {
        {15.0f, 2, 1},     {-15.0f, 2, -1},   {4.0f, 2, 0},     {12.0f, 2, 1},
        {-12.0f, 3, -3},   {15.0f, 4, 7},     {-15.0f, 5, -15}, {-16.0f, 5, -15},
        {15.875f, 8, 127}, {-16.0f, 8, -127}, {0.0625f, 8, 0},  {0.1875f, 8, 2},
        {9.35f, 5, 9},     {-2.96f, 5, -3},   {-0.24f, 6, 0},   {0.26f, 6, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lesson9::quantisedCode(c.volts, c.bits), c.code)
            << c.volts << " V, " << c.bits << " bits";
}

// The frames of n-bit words: the 20 pixels of the word shared out in whole
// pixels, the rest of the 22-pixel frame base line.
TEST(Lesson9Quantisation, CodeWordsOfEveryLength) {
    struct Case {
        int value;
        int bits;
        const char* figure;
    };
    const Case cases[] = {
        {1, 2, "R10U40R10D40R2"},
        {-1, 2, "U40R20D40R2"},
        {0, 2, "R22"},
        {3, 3, "R6U40R12D40R4"},
        {-3, 3, "U40R6D40R6U40R6D40R4"},
        {7, 4, "R5U40R15D40R2"},
        {-15, 5, "U40R4D40R12U40R4D40R2"},
        {0, 5, "R21"},
        {31, 6, "R3U40R15D40R4"},
        {-63, 7, "U40R2D40R10U40R2D40R8"},
        {127, 8, "R2U40R14D40R6"},
        {-127, 8, "U40R2D40R12U40R2D40R6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::codeWordFigure(c.value, c.bits), c.figure)
            << c.value << " in " << c.bits << " bits";
    for (int bits = screens::kMinCodeBits; bits <= screens::kMaxCodeBits; ++bits) {
        const int largest = screens::largestCodeValue(bits);
        EXPECT_TRUE(screens::codeWordFigure(largest + 1, bits).empty()) << bits;
        EXPECT_TRUE(screens::codeWordFigure(-largest - 1, bits).empty()) << bits;
    }
    EXPECT_TRUE(screens::codeWordFigure(1, 1).empty());
    EXPECT_TRUE(screens::codeWordFigure(1, 9).empty());
}

}  // namespace

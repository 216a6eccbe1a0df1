// Bounds of the key handlers of lesson 9.
#include <gtest/gtest.h>

#include "lessons/lesson9/pcm_keys.h"

namespace {

using lesson9::PcmLesson;

// One row sets the field that `value` points to, calls `handler` once and compares that same
// field. The member pointer lets one table serve both amplitude and frequency.
struct HandlerCase {
    const char* name;
    void (*handler)(PcmLesson&);
    float PcmLesson::*value;
    float before;
    float after;
};

const HandlerCase kCases[] = {
    {"down from 0.5 reaches 0", lesson9::lowerAmplitude, &PcmLesson::amplitude, 0.5f, 0.0f},
    {"down at 0 keeps 0", lesson9::lowerAmplitude, &PcmLesson::amplitude, 0.0f, 0.0f},
    {"down below 0.5 goes to 0", lesson9::lowerAmplitude, &PcmLesson::amplitude, 0.25f, 0.0f},
    {"up at 30 keeps 30", lesson9::raiseAmplitude, &PcmLesson::amplitude, 30.0f, 30.0f},
    {"up from 29.75 stops at 30", lesson9::raiseAmplitude, &PcmLesson::amplitude, 29.75f, 30.0f},
    {"up from 25", lesson9::raiseAmplitude, &PcmLesson::amplitude, 25.0f, 25.5f},
    {"right at 9 keeps 9", lesson9::raiseFrequency, &PcmLesson::frequency, 9.0f, 9.0f},
    {"right from 8.97 stops at 9", lesson9::raiseFrequency, &PcmLesson::frequency, 8.97f, 9.0f},
    {"left at 0.3 keeps 0.3", lesson9::lowerFrequency, &PcmLesson::frequency, 0.3f, 0.3f},
    {"left from 0.33 stops at 0.3", lesson9::lowerFrequency, &PcmLesson::frequency, 0.33f, 0.3f},
};

TEST(Lesson9Keys, EachHandlerStaysWithinItsBound) {
    for (const HandlerCase& c : kCases) {
        PcmLesson s;
        s.*c.value = c.before;
        c.handler(s);
        // The comparison is exact, so a clamped value must equal the bound's float literal, not
        // merely lie near it.
        EXPECT_EQ(s.*c.value, c.after) << c.name;
    }
}

TEST(Lesson9Keys, HandlersChangeOnlyTheirOwnValue) {
    PcmLesson s;
    lesson9::raiseAmplitude(s);
    lesson9::lowerFrequency(s);
    EXPECT_EQ(s.amplitude, 25.5f);
    // The expected value repeats the subtraction in single precision, since a literal 2.15f might
    // round differently.
    EXPECT_EQ(s.frequency, 2.2f - 0.05f);
}

// The frequency steps accumulate rounding errors in single precision; the
// ends of the range must still be reached exactly and held.
TEST(Lesson9Keys, HeldKeysEndExactlyOnTheBounds) {
    PcmLesson s;
    // From 2.2 to 9 takes about 136 steps of 0.05, so the remaining presses push against the
    // bound.
    for (int i = 0; i < 200; ++i) lesson9::raiseFrequency(s);
    EXPECT_EQ(s.frequency, 9.0f);
    // Continues from the 9.0 just reached; the way down to 0.3 is about 174 steps.
    for (int i = 0; i < 200; ++i) lesson9::lowerFrequency(s);
    EXPECT_EQ(s.frequency, 0.3f);
    for (int i = 0; i < 100; ++i) lesson9::lowerAmplitude(s);
    EXPECT_EQ(s.amplitude, 0.0f);
    for (int i = 0; i < 100; ++i) lesson9::raiseAmplitude(s);
    EXPECT_EQ(s.amplitude, 30.0f);
}

}  // namespace

// + and - step the bits per sample between 2 and 8 and open the experiment;
// every other key is left to end the lesson.
TEST(Lesson9Keys, PlusAndMinusStepTheBitsWithinTwoToEight) {
    PcmLesson s;
    EXPECT_FALSE(lesson9::takePcmKey(s, "x"));
    EXPECT_FALSE(lesson9::takePcmKey(s, "="));
    // A refused key must also leave the state untouched.
    EXPECT_FALSE(s.showsResolution);
    EXPECT_EQ(s.bits, 5);
    EXPECT_TRUE(lesson9::takePcmKey(s, "+"));
    EXPECT_TRUE(s.showsResolution);
    EXPECT_EQ(s.bits, 6);
    // Two presses go from 6 to 8; the other three must change nothing.
    for (int i = 0; i < 5; ++i) lesson9::takePcmKey(s, "+");
    EXPECT_EQ(s.bits, 8);
    for (int i = 0; i < 9; ++i) lesson9::takePcmKey(s, "-");
    EXPECT_EQ(s.bits, 2);
    EXPECT_EQ(s.amplitude, 25.0f);
}

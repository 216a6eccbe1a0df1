// Lesson 10's keys change only its state: typing a pattern, the patterns
// that show the point, moving through the bits and turning one over.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson10/line_keys.h"

namespace {

using lesson10::LineLesson;

std::string bitsOf(const LineLesson& s) {
    std::string text;
    for (int bit : s.bits) text += static_cast<char>('0' + bit);
    return text;
}

LineLesson typed(std::string_view keys, LineLesson s = {}) {
    for (char key : keys) EXPECT_TRUE(lesson10::takeLineKey(s, std::string(1, key))) << key;
    return s;
}

TEST(Lesson10Keys, TypedDigitsStartANewPatternAndAppendUpToSixteenBits) {
    const struct {
        std::string_view keys, bits;
        int cursor;
    } cases[] = {
        {"101", "101", 2},
        {"1111000011110000", "1111000011110000", 15},
        // The seventeenth bit starts anew.
        {"11110000111100001", "1", 0},
        // h switches to hex digits, four bits each, either case.
        {"h9a", "10011010", 7},
        {"hFf0c", "1111111100001100", 15},
        {"hFf0c1", "0001", 3},
        // Back to binary.
        {"h1h1", "1", 0},
    };
    for (const auto& c : cases) {
        const LineLesson s = typed(c.keys);
        EXPECT_EQ(bitsOf(s), c.bits) << c.keys;
        EXPECT_EQ(s.cursor, c.cursor) << c.keys;
    }
    // After any other key the next digit starts a new pattern.
    LineLesson s = typed("101");
    lesson10::cursorLeft(s);
    EXPECT_EQ(bitsOf(typed("0", s)), "0");
    // Keys that are no digit here leave the lesson.
    for (const char* key : {"2", "a", "x", "\r"})
        EXPECT_FALSE(lesson10::takeLineKey(s, key)) << key;
    EXPECT_TRUE(lesson10::takeLineKey(s, "H"));
    EXPECT_TRUE(lesson10::takeLineKey(s, "a")) << "a hex digit now";
}

TEST(Lesson10Keys, PatternsCursorToggleAndTheFlippedPulse) {
    LineLesson s;
    lesson10::allZeros(s);
    EXPECT_EQ(bitsOf(s), std::string(16, '0'));
    lesson10::allOnes(s);
    EXPECT_EQ(bitsOf(s), std::string(16, '1'));
    lesson10::alternating(s);
    EXPECT_EQ(bitsOf(s), "1010101010101010");
    lesson10::randomByte(s, 0xA5);
    EXPECT_EQ(bitsOf(s), "10100101");

    // The cursor stays on the pattern, also when a shorter one comes.
    for (int i = 0; i < 20; ++i) lesson10::cursorRight(s);
    EXPECT_EQ(s.cursor, 7);
    lesson10::toggleBit(s);
    EXPECT_EQ(bitsOf(s), "10100100");
    lesson10::flipPulse(s);
    EXPECT_EQ(s.flipped, 7);
    lesson10::flipPulse(s);
    EXPECT_EQ(s.flipped, -1) << "the same key puts it right";
    lesson10::flipPulse(s);
    s = typed("11", s);
    EXPECT_EQ(s.flipped, -1) << "a new pattern arrives undisturbed";
    EXPECT_EQ(s.cursor, 1);
    for (int i = 0; i < 5; ++i) lesson10::cursorLeft(s);
    EXPECT_EQ(s.cursor, 0);
    lesson10::alternating(s);
    EXPECT_EQ(s.cursor, 0);
}

}  // namespace

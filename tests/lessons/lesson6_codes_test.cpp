// The five codes of lesson 6 against a table written out by hand, and the
// bits the table marks as changed from the row above.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson6/codes.h"

namespace lesson6 {
namespace {

// The expected words of one table row, most significant bit first. "-" stands where a code has no
// word for the value.
struct Row {
    int value;
    const char *bcd, *aiken, *excess3, *gray, *twoOutOfFive;
};

// Only Gray covers all sixteen values; the other codes end at 9. Gray is the value XORed with
// itself shifted right by one, so 5 gives 101 ^ 010 = 111, and Excess-3 is the digit plus three in
// binary.
constexpr Row kTable[] = {
    {0, "0000", "0000", "0011", "0000", "11000"},
    {1, "0001", "0001", "0100", "0001", "00011"},
    {2, "0010", "0010", "0101", "0011", "00101"},
    {3, "0011", "0011", "0110", "0010", "00110"},
    {4, "0100", "0100", "0111", "0110", "01001"},
    {5, "0101", "1011", "1000", "0111", "01010"},
    {6, "0110", "1100", "1001", "0101", "01100"},
    {7, "0111", "1101", "1010", "0100", "10001"},
    {8, "1000", "1110", "1011", "1100", "10010"},
    {9, "1001", "1111", "1100", "1101", "10100"},
    {10, "-", "-", "-", "1111", "-"},
    {11, "-", "-", "-", "1110", "-"},
    {12, "-", "-", "-", "1010", "-"},
    {13, "-", "-", "-", "1011", "-"},
    {14, "-", "-", "-", "1001", "-"},
    {15, "-", "-", "-", "1000", "-"},
};

// "0111" as the table shows it: "0 1 1 1"; "-" stays.
std::string spaced(const char* bits) {
    std::string out;
    for (const char* p = bits; *p; ++p) {
        // The blank goes before each character except the first, so none trails and a single "-"
        // comes back unchanged.
        if (!out.empty()) out += ' ';
        out += *p;
    }
    return out;
}

TEST(Lesson6Codes, TableEntriesMatchTheWrittenTable) {
    for (const Row& row : kTable) {
        EXPECT_EQ(tableEntry(Code::Bcd, row.value), spaced(row.bcd)) << row.value;
        EXPECT_EQ(tableEntry(Code::Aiken, row.value), spaced(row.aiken)) << row.value;
        EXPECT_EQ(tableEntry(Code::Excess3, row.value), spaced(row.excess3)) << row.value;
        EXPECT_EQ(tableEntry(Code::Gray, row.value), spaced(row.gray)) << row.value;
        EXPECT_EQ(tableEntry(Code::TwoOutOfFive, row.value), spaced(row.twoOutOfFive)) << row.value;
    }
    // Values just outside 0 to 15 give no word at all, even in Gray.
    EXPECT_FALSE(codeWord(Code::Gray, 16));
    EXPECT_FALSE(codeWord(Code::Bcd, -1));
}

TEST(Lesson6Codes, TheWeightsAddUpToTheDigit) {
    // Excess-3 is left out because its words are offset by three, and Gray because it has no
    // weights.
    for (Code code : {Code::Bcd, Code::Aiken, Code::TwoOutOfFive}) {
        const int bits = infoOf(code).bitCount;
        for (int digit = 1; digit <= 9; ++digit) {  // 0 is 11000 in 2-aus-5 by agreement
            int sum = 0;
            // i counts from the left for the weights, while the shift counts from the right, hence
            // bits - 1 - i. Aiken 5 is 1011 with the weights 2-4-2-1, which gives 2 + 2 + 1.
            for (int i = 0; i < bits; ++i)
                if ((*codeWord(code, digit) >> (bits - 1 - i)) & 1u)
                    sum += std::stoi(std::string(weightOf(code, i)));
            EXPECT_EQ(sum, digit) << infoOf(code).name << " " << digit;
        }
    }
    EXPECT_EQ(weightOf(Code::Gray, 0), "");
}

TEST(Lesson6Codes, ChangedBitsAreThoseThatDifferFromTheRowAbove) {
    // `changed` is the XOR of the row's word with the word above, the leftmost bit being the
    // highest. Aiken 5 gives 0100 ^ 1011 = 1111. The mask is 0 as soon as one of the two rows has
    // no word, so a code that ends at 9 marks nothing at 0.
    struct Case {
        Code code;
        int value;
        unsigned changed;
    };
    for (const Case& c : {
             Case{Code::Bcd, 8, 0b1111},            // 0111 -> 1000
             Case{Code::Gray, 8, 0b1000},           // 0100 -> 1100
             Case{Code::Aiken, 5, 0b1111},          // 0100 -> 1011
             Case{Code::TwoOutOfFive, 1, 0b11011},  // 11000 -> 00011
             Case{Code::Gray, 0, 0b1000},           // 15 comes before 0: 1000 -> 0000
             Case{Code::Bcd, 0, 0},                 // 15 has no BCD word
             Case{Code::Bcd, 10, 0},                // nor has 10
             Case{Code::Excess3, 3, 0b0011},        // 0101 -> 0110
         })
        EXPECT_EQ(changedBits(c.code, c.value), c.changed) << infoOf(c.code).name << " " << c.value;
    // Gray changes exactly one bit from every value to the next, 15 to 0 included.
    for (int v = 0; v < kValueCount; ++v) EXPECT_EQ(onesIn(changedBits(Code::Gray, v)), 1) << v;
}

TEST(Lesson6Codes, TwoOutOfFiveHasTwoOnesAndTheSelfComplementingCodesGiveTheNinesComplement) {
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(onesIn(*codeWord(Code::TwoOutOfFive, digit)), 2) << digit;
        // Inverting a word gives the word of 9 - digit: Excess-3 for 2 is 0101, inverted 1010,
        // which is 7. The mask 0xf is needed because ~ also sets the bits above the four of the
        // word.
        for (Code code : {Code::Aiken, Code::Excess3})
            EXPECT_EQ(~*codeWord(code, digit) & 0xfu, *codeWord(code, 9 - digit))
                << infoOf(code).name << " " << digit;
    }
}

}  // namespace
}  // namespace lesson6

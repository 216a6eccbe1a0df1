/*
 * Checks a Hamming (7,4) code and its form extended by an overall parity bit, mostly by running
 * through all the data words rather than samples. Encoding is first pinned to a written-out table;
 * the later tests then use encode and encodeExtended as the reference, flip one or two bits and
 * compare what the decoders report. So when the table test fails, look there first, as failures
 * further down may only follow from it. The tests share no state but the constant table and can
 * run in any order.
 */
#include "screens/hamming_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace screens::hamming;

// The (7,4) table as the textbooks print it: the data d1 d2 d3 d4 and the
// code word p1 p2 d1 p4 d2 d3 d4, position 1 first.
struct TableRow {
    // Most significant bit first, so the row for the value 11 reads "1011".
    const char* data;
    const char* word;
};

// Indexed by the data value itself: row i must hold the word for i, so rows cannot be reordered.
constexpr TableRow kTable[kDataValues] = {
    {"0000", "0000000"}, {"0001", "1101001"}, {"0010", "0101010"}, {"0011", "1000011"},
    {"0100", "1001100"}, {"0101", "0100101"}, {"0110", "1100110"}, {"0111", "0001111"},
    {"1000", "1110000"}, {"1001", "0011001"}, {"1010", "1011010"}, {"1011", "0110011"},
    {"1100", "0111100"}, {"1101", "1010101"}, {"1110", "0010110"}, {"1111", "1111111"},
};

TEST(HammingCode, EncodesEveryDataWordAsTheTableSays) {
    for (unsigned data = 0; data < kDataValues; ++data) {
        SCOPED_TRACE(kTable[data].data);
        EXPECT_EQ(dataText(data), kTable[data].data);
        const unsigned word = encode(data);
        EXPECT_EQ(bitsText(word, kPositions), kTable[data].word);
        // The way back: encode and dataOf must agree that the data bits sit at positions 3, 5, 6
        // and 7.
        EXPECT_EQ(dataOf(word), data);
        // The extended word: the same seven bits and an even number of ones.
        const unsigned extended = encodeExtended(data);
        EXPECT_EQ(bitsText(extended, kPositions), kTable[data].word);
        EXPECT_EQ(overallOnes(extended) % 2, 0);
    }
}

// Position 6 is 4 + 2, so it belongs to groups 2 and 4 but not to 1. This is why the failing
// checks, added up, give the position of a single error.
TEST(HammingCode, GroupsAreThePositionsWithTheCheckBitsBit) {
    EXPECT_EQ(groupOf(1), (std::array<int, 4>{1, 3, 5, 7}));
    EXPECT_EQ(groupOf(2), (std::array<int, 4>{2, 3, 6, 7}));
    EXPECT_EQ(groupOf(4), (std::array<int, 4>{4, 5, 6, 7}));
}

TEST(HammingCode, MinimumDistanceIsThreeAndFourExtended) {
    // No two words can differ in more places than they have, so these starting values are upper
    // bounds.
    int smallest = kPositions, smallestExtended = kExtendedPositions;
    for (unsigned a = 0; a < kDataValues; ++a)
        for (unsigned b = a + 1; b < kDataValues; ++b) {
            smallest = std::min(smallest, distance(encode(a), encode(b), kPositions));
            // A pair at distance 3 differs in parity, so the overall bit differs too and makes it
            // 4: 0000000 and 0101010 are such a pair.
            smallestExtended =
                std::min(smallestExtended,
                         distance(encodeExtended(a), encodeExtended(b), kExtendedPositions));
        }
    EXPECT_EQ(smallest, 3);
    EXPECT_EQ(smallestExtended, 4);
}

TEST(HammingCode, CodeWordsPassEveryCheck) {
    for (unsigned data = 0; data < kDataValues; ++data) {
        const Decoding d = decode(encode(data));
        EXPECT_EQ(d.syndrome, 0);
        EXPECT_EQ(d.verdict, Verdict::NoError);
        EXPECT_EQ(d.data, data);
        const Decoding e = decodeExtended(encodeExtended(data));
        EXPECT_EQ(e.verdict, Verdict::NoError);
        EXPECT_TRUE(e.overallRight);
    }
}

TEST(HammingCode, EverySingleErrorIsFoundAndCorrected) {
    for (unsigned data = 0; data < kDataValues; ++data)
        for (int p = 1; p <= kExtendedPositions; ++p) {
            SCOPED_TRACE("data " + dataText(data) + ", position " + std::to_string(p));
            if (p <= kPositions) {
                const Decoding d = decode(flip(encode(data), p));
                EXPECT_EQ(d.syndrome, p);
                EXPECT_EQ(d.verdict, Verdict::Corrected);
                EXPECT_EQ(d.correctedPosition, p);
                EXPECT_EQ(d.corrected, encode(data));
                EXPECT_EQ(d.data, data);
            }
            // The extended code finds it too, the overall bit included.
            const Decoding e = decodeExtended(flip(encodeExtended(data), p));
            EXPECT_FALSE(e.overallRight);
            // The overall bit is in none of the three groups, so flipping it leaves the syndrome
            // at 0; only the odd number of ones gives it away.
            EXPECT_EQ(e.syndrome, p == kOverallPosition ? 0 : p);
            EXPECT_EQ(e.verdict, Verdict::Corrected);
            EXPECT_EQ(e.correctedPosition, p);
            EXPECT_EQ(e.corrected, encodeExtended(data));
            EXPECT_EQ(e.data, data);
        }
}

TEST(HammingCode, TwoErrorsAreMiscorrectedAtAThirdPositionAndDetectedWhenExtended) {
    for (unsigned data = 0; data < kDataValues; ++data)
        for (int p = 1; p <= kExtendedPositions; ++p)
            for (int q = p + 1; q <= kExtendedPositions; ++q) {
                SCOPED_TRACE("data " + dataText(data) + ", positions " + std::to_string(p) +
                             " and " + std::to_string(q));
                // With q on the overall bit the plain code would see just one error, which the
                // test above covers.
                if (q <= kPositions) {
                    // The syndrome is p XOR q: never 0, never p or q. The
                    // "correction" flips a third bit, and the result is
                    // another code word, three bits from the one sent.
                    const Decoding d = decode(flip(flip(encode(data), p), q));
                    // For example, errors at 3 and 5 give 6, so bit 6 gets flipped as well.
                    EXPECT_EQ(d.syndrome, p ^ q);
                    EXPECT_NE(d.syndrome, 0);
                    EXPECT_NE(d.syndrome, p);
                    EXPECT_NE(d.syndrome, q);
                    EXPECT_EQ(d.verdict, Verdict::Corrected);
                    EXPECT_EQ(syndromeOf(d.corrected), 0);
                    EXPECT_EQ(distance(d.corrected, encode(data), kPositions), 3);
                    EXPECT_NE(d.data, data);
                }
                const unsigned received = flip(flip(encodeExtended(data), p), q);
                const Decoding e = decodeExtended(received);
                // Two flips make the number of ones even again; a syndrome other than 0 beside it
                // marks a double error.
                EXPECT_TRUE(e.overallRight);
                EXPECT_NE(e.syndrome, 0);
                EXPECT_EQ(e.verdict, Verdict::NotCorrectable);
                EXPECT_EQ(e.correctedPosition, 0);
                // Nothing is corrected: position 0 stands for none, and the word comes back as
                // received.
                EXPECT_EQ(e.corrected, received);
            }
}

TEST(HammingCode, ChecksCountTheOnesOfTheirGroups) {
    // 1011 is sent as 0110011; position 5 flipped gives 0110111.
    const unsigned received = flip(encode(0b1011), 5);
    EXPECT_EQ(bitsText(received, kPositions), "0110111");
    const auto checks = checksOf(received);
    EXPECT_EQ(checks[0].checkPosition, 1);
    EXPECT_EQ(checks[0].ones, 3);  // positions 1 3 5 7: 0 1 1 1
    EXPECT_FALSE(checks[0].right());
    EXPECT_EQ(checks[1].ones, 4);  // 2 3 6 7: 1 1 1 1
    EXPECT_TRUE(checks[1].right());
    EXPECT_EQ(checks[2].ones, 3);  // 4 5 6 7: 0 1 1 1
    EXPECT_FALSE(checks[2].right());
    // Checks 1 and 4 fail and check 2 holds: 1 + 4 = 5, the flipped position.
    EXPECT_EQ(syndromeOf(received), 5);
}

}  // namespace

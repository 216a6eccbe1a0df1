// The line codes against examples written out as the textbooks give them.
#include "screens/line_codes.h"

#include <gtest/gtest.h>

namespace {

using namespace screens::linecode;

Bits bitsOf(std::string_view text) {
    Bits bits;
    for (char ch : text) bits.push_back(ch == '1');
    return bits;
}

// The halves of a signal as text: one character per half, '+', '0', '-'.
std::string halvesOf(const LineSignal& s) {
    std::string text;
    for (int level : s.halves) text += level > 0 ? '+' : level < 0 ? '-' : '0';
    return text;
}

std::string marksOf(const LineSignal& s) {
    std::string text;
    for (Mark m : s.marks) text += m == Mark::Violation ? 'V' : m == Mark::Balancing ? 'B' : '.';
    return text;
}

TEST(LineCodes, EachCodeGivesTheHalfBitLevelsOfTheTextbooks) {
    const struct {
        Code code;
        std::string_view bits, halves;
    } cases[] = {
        {Code::Nrz, "1011", "++00++++"},
        {Code::Rz, "1011", "+000+0+0"},
        // IEEE 802.3: 1 rises in mid-bit, 0 falls.
        {Code::Manchester, "1011", "-++--+-+"},
        {Code::Manchester, "0000", "+-+-+-+-"},
        {Code::Ami, "1011001", "++00--++0000--"},
        {Code::Ami, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(halvesOf(encode(c.code, bitsOf(c.bits))), c.halves)
            << nameOf(c.code) << " " << c.bits;
    EXPECT_EQ(halvesOf(ami(bitsOf("11"), +1)), "--++") << "from a last pulse of +U";
}

// Runs of four zeros become 000V after an odd number of pulses since the
// last violation and B00V after an even one; the violations alternate.
TEST(LineCodes, Hdb3SubstitutesEveryRunOfFourZerosWithAlternatingViolations) {
    const struct {
        std::string_view bits, pulses, marks;
        int pulseBefore;
        bool oddBefore;
    } cases[] = {
        // The example of the issue: 1 0000 11 0000 0, from a last pulse of -U.
        {"100001100000", "+000+-+-00-0", "....V..B..V.", -1, false},
        {"0000", "+00+", "B..V", -1, false},
        {"0000", "000-", "...V", -1, true},
        // Eight zeros: B00V then B00V, of opposite polarities.
        {"00000000", "+00+-00-", "B..VB..V", -1, false},
        {"1000010000", "+000+-000-", "....V....V", -1, false},
        // From +U: 1 1 gives - +, an even count, so the zeros become B00V.
        {"1100001", "-+-00-+", "..B..V.", +1, false},
        {"000", "000", "...", -1, false},
    };
    for (const auto& c : cases) {
        const LineSignal s = hdb3(bitsOf(c.bits), c.pulseBefore, c.oddBefore);
        EXPECT_EQ(pulseText(s), c.pulses) << c.bits;
        EXPECT_EQ(marksOf(s), c.marks) << c.bits;
        EXPECT_EQ(halvesOf(s).size(), 2 * c.bits.size());
    }
}

TEST(LineCodes, AFlippedPulseIsSeenByAmiAndHdb3OnlyAsABipolarViolation) {
    const Bits bits = bitsOf("1000011000010110");
    for (Code code : kCodes) {
        const LineSignal sent = encode(code, bits);
        const Reception clean = receive(code, sent);
        EXPECT_EQ(clean.bits, bits) << nameOf(code);
        EXPECT_EQ(clean.violationAt, -1) << nameOf(code);
        // Bit 5 is a 1: a pulse in every code.
        const Reception flipped = receive(code, withFlippedPulse(code, sent, 5));
        if (code == Code::Ami || code == Code::Hdb3) {
            EXPECT_EQ(flipped.violationAt, 5) << nameOf(code);
        } else {
            EXPECT_EQ(flipped.violationAt, -1) << nameOf(code);
            Bits wrong = bits;
            wrong[5] = 0;
            EXPECT_EQ(flipped.bits, wrong) << nameOf(code) << ": the bit turns, unnoticed";
        }
    }
    // A 0 of AMI has no pulse to turn over.
    const LineSignal sent = ami(bits);
    EXPECT_EQ(withFlippedPulse(Code::Ami, sent, 1), sent);
    // Turning over HDB3's V (bit 4) makes it an ordinary 1; the next pulse
    // then repeats its polarity and gives the fault away.
    const Reception v = receive(Code::Hdb3, withFlippedPulse(Code::Hdb3, hdb3(bits), 4));
    EXPECT_EQ(v.violationAt, 5);
}

TEST(LineCodes, TheUnipolarFlipTurnsThePulseHalfOnly) {
    const LineSignal sent = rz(bitsOf("10"));
    EXPECT_EQ(halvesOf(withFlippedPulse(Code::Rz, sent, 0)), "0000");
    EXPECT_EQ(halvesOf(withFlippedPulse(Code::Rz, sent, 1)), "+0+0");
    EXPECT_EQ(halvesOf(withFlippedPulse(Code::Nrz, nrz(bitsOf("10")), 1)), "++++");
    EXPECT_EQ(withFlippedPulse(Code::Nrz, sent, 7), sent) << "no such bit";
}

}  // namespace

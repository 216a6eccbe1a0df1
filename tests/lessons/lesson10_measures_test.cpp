// Lesson 10's measures on the patterns that show the point of each code.
#include "lessons/lesson10/line_measures.h"

#include <gtest/gtest.h>

#include "gfx/cp437.h"

namespace {

using namespace screens::linecode;
using lesson10::measure;

Bits repeated(std::string_view unit, std::size_t length = 16) {
    Bits bits;
    while (bits.size() < length)
        for (char ch : unit) bits.push_back(ch == '1');
    bits.resize(length);
    return bits;
}

TEST(LineMeasures, TheSpecialPatternsGiveTheTextbooksFigures) {
    const struct {
        Code code;
        std::string_view unit;
        int meanPercent, changes, longestHalves, shortestHalves;
    } cases[] = {
        // All zeros: NRZ has no change at all, the clock is lost.
        {Code::Nrz, "0", 0, 0, 32, 0},
        {Code::Nrz, "1", 100, 0, 32, 0},
        {Code::Nrz, "10", 50, 15, 2, 2},
        {Code::Rz, "1", 50, 31, 1, 1},
        {Code::Rz, "0", 0, 0, 32, 0},
        // Manchester: no direct current, a change in every bit; for all
        // ones or zeros the fastest alternation is at the bit rate.
        {Code::Manchester, "1", 0, 31, 1, 1},
        {Code::Manchester, "0", 0, 31, 1, 1},
        {Code::Manchester, "10", 0, 16, 2, 2},
        // AMI of all ones: +U and -U in turn, mean 0.
        {Code::Ami, "1", 0, 15, 2, 2},
        {Code::Ami, "0", 0, 0, 32, 0},
        // HDB3 of all zeros: B00V in turn, no run longer than three zeros.
        {Code::Hdb3, "0", 0, 11, 4, 2},
    };
    for (const auto& c : cases) {
        const auto m = measure(encode(c.code, repeated(c.unit)));
        SCOPED_TRACE(std::string(nameOf(c.code)) + " " + std::string(c.unit));
        EXPECT_EQ(lesson10::meanPercent(m), c.meanPercent);
        EXPECT_EQ(m.changes, c.changes);
        EXPECT_EQ(m.longestHalves, c.longestHalves);
        EXPECT_EQ(m.shortestHalves, c.shortestHalves);
    }
}

TEST(LineMeasures, TextsOfThePanel) {
    const auto nrzZeros = measure(nrz(repeated("0")));
    EXPECT_EQ(lesson10::meanAndChangesText(nrzZeros), "Gleichanteil 0 %, kein Wechsel");
    EXPECT_EQ(lesson10::longestText(nrzZeros), "ohne Wechsel höchstens 16 T"_cp);
    EXPECT_EQ(lesson10::fundamentalText(nrzZeros), "Grundfrequenz 0 (kein Wechsel)");
    const auto rzOnes = measure(rz(repeated("1")));
    EXPECT_EQ(lesson10::meanAndChangesText(rzOnes), "Gleichanteil +50 %, 31 Wechsel");
    EXPECT_EQ(lesson10::longestText(rzOnes), "ohne Wechsel höchstens 0,5 T"_cp);
    EXPECT_EQ(lesson10::fundamentalText(rzOnes), "Grundfrequenz = Bitrate");
    EXPECT_EQ(lesson10::fundamentalText(measure(nrz(repeated("10")))),
              "Grundfrequenz = Bitrate / 2");
    // Three ones in AMI: one pulse more of +U than of -U in three bits.
    const auto odd = measure(ami(repeated("1", 3)));
    EXPECT_EQ(lesson10::meanPercent(odd), 33);
    EXPECT_EQ(lesson10::meanAndChangesText(measure(ami(Bits{0, 1, 0, 0}))),
              "Gleichanteil +25 %, 2 Wechsel");
    EXPECT_EQ(lesson10::meanAndChangesText(measure(nrz(Bits{}))), "Gleichanteil 0 %, kein Wechsel");
}

}  // namespace

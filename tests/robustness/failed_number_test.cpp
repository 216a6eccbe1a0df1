// The random-key search reports a failed number only where the program
// printed one, never where it echoes what the keys typed.
#include <gtest/gtest.h>

#include "tests/robustness/observed_program.h"

namespace {

TEST(FailedNumbers, OnlyTheProgramsOwnNanOrInfCounts) {
    const struct {
        const char* text;
        const char* typed;
        bool failed;
    } cases[] = {
        {"Spannung: nan V", "", true},
        {"-inf", "", true},
        {"INFINITY", "", true},
        {"Infrarot, Finanzen", "", false},
        {"4nan", "", false},
        // Typed at seed 424243, run 1238 of the search: an echo, no number.
        {"n09aj07A07s9gS4nan", "n09aj07A07s9gS4nan", false},
        {"Name: Nan", "Nan", false},
        {"Ergebnis: nan", "inf", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(robustness::showsAFailedNumber(c.text, c.typed), c.failed) << c.text;
}

}  // namespace

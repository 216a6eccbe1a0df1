// Lesson 4's signals and worked complement in words, following the value
// the cursor keys choose in the negation mode.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson4/negative_panel.h"
#include "tests/support/screen_run.h"

namespace lesson4 {
namespace {

TEST(Lesson4Description, GivesTheComplementOfTheChosenValue) {
    const screens::Screen lesson{"lesson4"};
    const std::string fresh = testing_support::lastDescription(lesson, {});
    EXPECT_EQ(fresh, describeNegativePanel(-1));
    EXPECT_NE(fresh.find("Zweierkomplement von -1: positive Zahl 0001, invertiert 1110, +1 bei "
                         "LSB, negative Zahl 1111"),
              std::string::npos)
        << fresh;
    const std::string lowered = testing_support::lastDescription(lesson, {"n", "DOWN", "DOWN"});
    EXPECT_NE(lowered.find("von -3: positive Zahl 0011, invertiert 1100, +1 bei LSB, negative "
                           "Zahl 1101"),
              std::string::npos)
        << lowered;
}

}  // namespace
}  // namespace lesson4

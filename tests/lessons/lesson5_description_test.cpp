// Lesson 5's worked examples in words: the typed multiplication with its
// rows, and the division's quotient as far as its steps have been shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/screen_run.h"

namespace {

using testing_support::lastDescription;
using testing_support::typedLine;

const screens::Screen kLesson{"lesson5"};

TEST(Lesson5Description, GivesTheDigitsOfBothExamplesWhileTheyAreShown) {
    EXPECT_EQ(lastDescription(kLesson, {}), "");
    const std::vector<std::string> product = typedLine("3", typedLine("5", {"m"}));
    const std::string multiplied =
        "Beispiel 3: 00000101 * 0011, Teilprodukte 00000000, 00000000, 00000101, 00000101, "
        "Produkt 000000001111 = 15";
    EXPECT_EQ(lastDescription(kLesson, product), multiplied);

    std::vector<std::string> both = product;
    for (const char* key : {"RET", "d", "DOWN", "DOWN", "DOWN"}) both.emplace_back(key);
    EXPECT_EQ(lastDescription(kLesson, both),
              multiplied + "; Beispiel 2 der Division: 3 von 8 Schritten, Quotient bisher 101");

    // Up clears the division's working; all eight steps give 175.
    EXPECT_EQ(lastDescription(kLesson, {"d", "DOWN", "UP"}), "");
    std::vector<std::string> all{"d"};
    for (int i = 0; i < 9; ++i) all.emplace_back("DOWN");
    EXPECT_EQ(lastDescription(kLesson, all),
              "Beispiel 2 der Division: 8 von 8 Schritten, Quotient bisher 10101111");
}

}  // namespace

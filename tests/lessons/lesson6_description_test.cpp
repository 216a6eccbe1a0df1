// Lesson 6's signals in words: the code words of the selected row, bit by
// bit as the blocks draw them, after every move of the selection.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_run.h"

namespace {

TEST(Lesson6Description, GivesTheCodeWordsOfTheSelectedRow) {
    const screens::Screen lesson{"lesson6"};
    EXPECT_EQ(testing_support::lastDescription(lesson, {}),
              "Die Codewörter von 8 als Signale: BCD 1000, Aiken 1110, Exzess-3 1011, Gray "
              "1100, 2-aus-5 10010; ein Impuls je Bit 1");
    EXPECT_EQ(testing_support::lastDescription(lesson, {"UP", "UP", "UP"}),
              "Die Codewörter von 5 als Signale: BCD 0101, Aiken 1011, Exzess-3 1000, Gray "
              "0111, 2-aus-5 01010; ein Impuls je Bit 1");
}

}  // namespace

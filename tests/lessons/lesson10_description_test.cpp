// Lesson 10's diagrams in words: the pattern typed, the marked bit and the
// levels of every code as the diagrams draw them, the flipped pulse too.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson10/line_description.h"
#include "lessons/lesson10/line_keys.h"
#include "tests/support/screen_run.h"

namespace lesson10 {
namespace {

TEST(Lesson10Description, GivesThePatternAndEveryCodesLevels) {
    LineLesson s;
    s.bits = {1, 0, 1};
    EXPECT_EQ(describeLineDiagrams(s),
              "Bitfolge 101, Bit 1 markiert; Pegel je halbes Bit (+ = +U, - = -U): "
              "NRZ ++ 00 ++; RZ +0 00 +0; Manchester -+ +- -+; AMI ++ 00 --; HDB3 ++ 00 --");
    // The received pulse of the third bit turned over, as its diagrams draw it.
    s.cursor = 2;
    flipPulse(s);
    const std::string flipped = describeLineDiagrams(s);
    EXPECT_NE(flipped.find("Bit 3 markiert"), std::string::npos) << flipped;
    EXPECT_NE(flipped.find("NRZ ++ 00 00;"), std::string::npos) << flipped;
    EXPECT_NE(flipped.find("AMI ++ 00 ++;"), std::string::npos) << flipped;
}

TEST(Lesson10Description, FollowsTheTypedPattern) {
    const screens::Screen lesson{"lesson10"};
    EXPECT_EQ(testing_support::lastDescription(lesson, {}), describeLineDiagrams({}));
    const std::string typed = testing_support::lastDescription(lesson, {"1", "1", "0"});
    EXPECT_EQ(typed.rfind("Bitfolge 110, Bit 3 markiert;", 0), 0u) << typed;
}

}  // namespace
}  // namespace lesson10

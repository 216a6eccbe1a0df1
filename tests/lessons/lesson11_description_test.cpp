// Lesson 11's circles in words: each position with the circles its region
// lies in and the bit received there, and the bits flipped on the way.
#include <gtest/gtest.h>

#include <string>

#include "lessons/lesson11/circles_description.h"
#include "tests/support/screen_run.h"

namespace lesson11 {
namespace {

TEST(Lesson11Description, NamesEveryRegionAndTheFlippedBits) {
    const std::string fresh =
        "Kreise p1, p2 und p4 mit den empfangenen Bits: Stelle 1 (nur p1) 0, Stelle 2 (nur p2) "
        "1, Stelle 3 (p1 und p2) 1, Stelle 4 (nur p4) 0, Stelle 5 (p1 und p4) 0, Stelle 6 (p2 "
        "und p4) 1 und Stelle 7 (p1, p2 und p4) 1";
    EXPECT_EQ(describeCircles({}), fresh);
    const screens::Screen lesson{"lesson11"};
    EXPECT_EQ(testing_support::lastDescription(lesson, {}), fresh);

    const std::string two = testing_support::lastDescription(lesson, {"5", "1"});
    EXPECT_NE(two.find("Stelle 1 (nur p1) 1,"), std::string::npos) << two;
    EXPECT_NE(two.find("Stelle 5 (p1 und p4) 1,"), std::string::npos) << two;
    EXPECT_EQ(two.substr(two.find(';')), "; rot hinterlegt: Stelle 1 und Stelle 5");

    HammingLesson extended{.extended = true};
    extended.flipped = 1u << 7;  // position 8, below the circles
    const std::string overall = describeCircles(extended);
    EXPECT_EQ(overall.substr(overall.find(';')), "; Stelle 8 rot");
}

}  // namespace
}  // namespace lesson11

// Lesson 7's diagrams in words: the counts the description gives are the
// pulses and stairs the diagrams draw, after every key that changes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson7/lesson7_description.h"
#include "lessons/lesson7/quantisation_diagram.h"
#include "lessons/lesson7/sampling_diagram.h"
#include "tests/lessons/lesson7_fixture.h"
#include "tests/support/screen_run.h"

namespace lesson7 {
namespace {

bool says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Lesson7Description, CountsThePulsesAndStairsDrawn) {
    // The expected columns come from the fixture, so the count is checked at three spacings
    // without relying on the description's wording.
    for (int spacing : {2, 12, 25})
        EXPECT_EQ(std::size_t(samplingPulseCount({.sampleSpacing = float(spacing)})),
                  expectedPulseColumns(spacing).size())
            << spacing;
    // Empty settings are those on entry. Spacing 12 puts pulses at columns 13, 25 and so on up to
    // 313, which makes 26; width 10 puts stairs from x 470 to 630, which makes 17.
    const std::string fresh = describeLesson7({});
    EXPECT_TRUE(says(fresh, "PAM-Signal mit 26 Abtastimpulsen")) << fresh;
    EXPECT_TRUE(says(fresh, "mit 17 Stufen von je 10 Pixel Breite")) << fresh;
}

TEST(Lesson7Description, FollowsTheKeys) {
    const screens::Screen lesson{"lesson7"};
    EXPECT_EQ(testing_support::lastDescription(lesson, {}), describeLesson7({}));
    // RIGHT widens the spacing from 12 to 13, then UP the stairs from 10 to 11; the first change
    // has to survive the switch from F3 to F4.
    const std::string wider =
        testing_support::lastDescription(lesson, {"F3", "RIGHT", "F4", "UP"}, 2.0);
    EXPECT_TRUE(says(wider, "mit 24 Abtastimpulsen")) << wider;
    EXPECT_TRUE(says(wider, std::to_string(staircase(11).size()) + " Stufen von je 11 Pixel"))
        << wider;
}

}  // namespace
}  // namespace lesson7

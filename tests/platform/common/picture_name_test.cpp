// The names screen pictures get, in every build that saves them.
#include "platform/common/picture_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureName, DateAndTimeOfThePictureWithANumberForFurtherOnes) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 must come out as 2026 and 01.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 0;  // January
    when.tm_mday = 5;
    when.tm_hour = 8;
    when.tm_min = 3;
    when.tm_sec = 9;
    EXPECT_EQ(platform::pictureFileName(when), "digitrans-2026-01-05-080309.png");
    // Number 1 gives the plain name; the suffix starts at 2 and is not padded.
    EXPECT_EQ(platform::pictureFileName(when, 1), "digitrans-2026-01-05-080309.png");
    EXPECT_EQ(platform::pictureFileName(when, 2), "digitrans-2026-01-05-080309-2.png");
    EXPECT_EQ(platform::pictureFileName(when, 12), "digitrans-2026-01-05-080309-12.png");

    when.tm_mon = 11;
    when.tm_mday = 31;
    when.tm_hour = 23;
    when.tm_min = 59;
    // Second 60 stays in the name instead of rolling over into the next year.
    when.tm_sec = 60;  // a leap second
    EXPECT_EQ(platform::pictureFileName(when), "digitrans-2026-12-31-235960.png");
}

}  // namespace

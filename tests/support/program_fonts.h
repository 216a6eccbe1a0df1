// The program's four fonts, registered once for every check that draws or
// measures text without running a screen.
#pragma once

#include <gtest/gtest.h>

#include "gfx/font_kit.h"

namespace testing_support {

// A font kit with the program's fonts registered as start-up does.
const gfx::FontKit& programFonts();

// A test that measures texts in the program's fonts.
class ProgramFontsTest : public testing::Test {
protected:
    const gfx::FontKit& kit = programFonts();
};

}  // namespace testing_support

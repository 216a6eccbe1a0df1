// The footer of lesson 3 and the hint shown while a result waits.
#pragma once

#include "screens/app.h"

namespace lesson3 {

// The key hints left of footerVersionTag: the two conversions, the cursor
// keys and RETURN for the menu.
void drawHexLessonFooter(screens::App& app);

// Replaces the conversion hints (the footer left of x = 351) by the hint
// to go on with RETURN or to step with the cursor keys.
void drawContinueHint(screens::App& app);

}  // namespace lesson3

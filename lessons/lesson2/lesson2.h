#pragma once

#include "screens/app.h"

namespace lesson2 {

// Menu key 2. Returns the screen to run next (the main menu).
screens::Screen enterLesson2(screens::App& app);

}  // namespace lesson2

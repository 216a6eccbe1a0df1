#pragma once

#include "screens/app.h"

namespace lesson1 {

// Menu key 1. Returns the screen to run next (the main menu).
screens::Screen enterLesson1(screens::App& app);

}  // namespace lesson1

#pragma once

#include "screens/app.h"

namespace lesson1 {

// Menu key 1. Returns the screen to run next (the main menu).
shell::Screen enterLesson1(shell::App& app);

}  // namespace lesson1

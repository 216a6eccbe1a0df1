#pragma once

#include "screens/app.h"

namespace lesson7 {

// Menu key 7. Returns the screen to run next (the main menu).
shell::Screen enterLesson7(shell::App& app);

}  // namespace lesson7

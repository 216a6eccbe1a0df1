#pragma once

#include "screens/app.h"

namespace lesson4 {

// Menu key 4. Returns the screen to run next (the main menu).
shell::Screen enterLesson4(shell::App& app);

}  // namespace lesson4

#pragma once

#include "screens/app.h"

namespace lesson9 {

// Menu key 9. Returns the screen to run next (the main menu).
shell::Screen enterLesson9(shell::App& app);

}  // namespace lesson9

#pragma once

#include "screens/app.h"

namespace lesson4 {

// Menu key 4. Returns the screen to run next (the main menu).
screens::Screen enterLesson4(screens::App& app);

}  // namespace lesson4

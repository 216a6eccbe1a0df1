#pragma once

#include "screens/app.h"

namespace lesson3 {

// Menu key 3. Returns the screen to run next (the main menu).
screens::Screen enterLesson3(screens::App& app);

}  // namespace lesson3

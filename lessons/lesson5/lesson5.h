#pragma once

#include "screens/app.h"

namespace lesson5 {

// Menu key 5. Returns the screen to run next (the main menu).
screens::Screen enterLesson5(screens::App& app);

}  // namespace lesson5

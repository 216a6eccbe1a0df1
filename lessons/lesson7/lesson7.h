#pragma once

#include "screens/app.h"

namespace lesson7 {

// Menu key 7. Returns the screen to run next (the main menu).
screens::Screen enterLesson7(screens::App& app);

}  // namespace lesson7

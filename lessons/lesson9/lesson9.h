#pragma once

#include "screens/app.h"

namespace lesson9 {

// Menu key 9. Returns the screen to run next (the main menu).
screens::Screen enterLesson9(screens::App& app);

}  // namespace lesson9

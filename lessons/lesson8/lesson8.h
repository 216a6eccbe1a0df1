#pragma once

#include "screens/app.h"

namespace lesson8 {

// Menu key 8. Returns the screen to run next (the main menu).
screens::Screen enterLesson8(screens::App& app);

}  // namespace lesson8

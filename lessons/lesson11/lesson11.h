#pragma once

#include "screens/app.h"

namespace lesson11 {

// On the menu of further topics. Returns the screen to run next.
screens::Screen enterLesson11(screens::App& app);

}  // namespace lesson11

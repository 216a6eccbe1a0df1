// Start-up: the graphics kit and its buffer, the fonts, the traps, the
// surface and the default colour scheme.
#pragma once

#include "shell/app.h"

namespace shell {

// Runs start-up up to the first drawing of the main menu. On the fatal
// start-up error it reports it and returns false.
bool startUp(App& app);

}  // namespace shell

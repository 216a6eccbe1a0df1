// The whole program: start-up, then the screens in turn until one ends it.
#pragma once

#include "gfx/machine.h"
#include "shell/app.h"

namespace shell {

// Runs start-up and the screen loop; returns the exit status.
int runProgram(gfx::Machine& m);

// Runs one screen and returns the screen to run next.
Screen runScreen(App& app, Screen screen);

}  // namespace shell

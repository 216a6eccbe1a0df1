// The whole program: start-up, then the screens in turn until one ends it.
#pragma once

#include "gfx/machine.h"
#include "screens/app.h"
#include "shell/startup.h"

namespace shell {

// Runs start-up and the screen loop; returns the exit status: 0 when the
// learner has left the program, 1 when start-up failed.
int runProgram(gfx::Machine& m);

// The same, showing a start-up failure as `report` says (the desktop passes
// it to the terminal while its window is not open yet).
int runProgramWith(gfx::Machine& m, const StartUpFailureReport& report);

// Runs one screen and returns the screen to run next.
Screen runScreen(App& app, Screen screen);

}  // namespace shell

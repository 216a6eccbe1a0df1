// The whole program: start-up, then the screens in turn until one ends it.
#pragma once

#include <string_view>

#include "exercises/exercises.h"
#include "gfx/machine.h"
#include "screens/app.h"
#include "shell/startup.h"

namespace program {

// Runs start-up and the screen loop; returns the exit status: 0 when the
// learner has left the program, 1 when start-up failed.
int runProgram(gfx::Machine& m);

// The same, showing a start-up failure as `report` says (the desktop passes
// it to the terminal while its window is not open yet), and starting with
// the colour scheme of the colour selection key `schemeKey`.
int runProgramWith(gfx::Machine& m, const shell::StartUpFailureReport& report,
                   std::string_view schemeKey = "c");

// The same, opening in the exercises as a teacher's preset says (a preset
// round, or the exercise menu with a refused preset's note).
int runProgramWith(gfx::Machine& m, const shell::StartUpFailureReport& report,
                   std::string_view schemeKey, const exercises::Opening& opening);

// Runs `first` and the screens it transfers to, until one returns End.
// With the lessons closed by a preset, the main menu's place is taken by
// the exercises.
void runScreens(screens::App& app, screens::Screen first);

// Runs one screen of the app's table and returns the screen to run next
// (for a screen of another menu than the main menu, that menu where the
// screen itself returns the main menu). An id without a row is a fault of
// the program: it throws std::logic_error.
screens::Screen runScreen(screens::App& app, screens::Screen screen);

}  // namespace program

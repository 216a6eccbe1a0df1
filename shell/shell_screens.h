// The shell's own screens, between which control is transferred.
#pragma once

#include "screens/app.h"

namespace shell {

// The hub: draws itself completely, blinks its prompt and turns one key into
// the screen to run next.
screens::Screen mainMenu(screens::App& app);

// The menu of further topics: opens the lessons of its rows; RETURN and ESC
// return to the main menu.
screens::Screen furtherTopicsMenu(screens::App& app);

// Lets the learner choose one of the six colour schemes in the lower panel
// of the menu; returns to the menu, which then draws itself in the new one.
screens::Screen colourSelection(screens::App& app);

// Asks whether to leave the program: ends it (End) or returns to the menu.
screens::Screen exitConfirmation(screens::App& app);

}  // namespace shell

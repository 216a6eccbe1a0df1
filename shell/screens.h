// The shell's own screens, between which control is transferred.
#pragma once

#include "screens/app.h"

namespace shell {

// The hub: draws itself completely, blinks its prompt and turns one key into
// the screen to run next.
Screen mainMenu(App& app);

// Lets the learner choose one of the five colour schemes in the lower panel
// of the menu; returns to the menu, which then draws itself in the new one.
Screen colourSelection(App& app);

// Asks whether to leave the program: ends it (End) or returns to the menu.
Screen exitConfirmation(App& app);

}  // namespace shell

// The lower panel of the main menu (y 342 to 462), into which the notes
// screens, the colour selection, the exit question and the note on topic 6
// draw on top of the menu.
#pragma once

#include "screens/app.h"

namespace shell {

// Fills the panel with the background colour.
void clearLowerPanel(screens::App& app);

}  // namespace shell

// The lower panel of the main menu (y 342 to 462), into which the notes
// screens, the colour selection and the exit question draw on top of the
// menu.
#pragma once

#include "screens/app.h"

namespace shell {

// Fills the panel with the background colour.
void clearLowerPanel(screens::App& app);

}  // namespace shell

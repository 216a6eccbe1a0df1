// The shell's own screens.
#pragma once

#include "shell/app.h"

namespace shell {

Screen mainMenu(App& app);
Screen colourSelection(App& app);
Screen exitConfirmation(App& app);

}  // namespace shell

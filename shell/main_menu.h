// The pieces of the main menu (mainMenu itself is in screens.h).
#pragma once

#include <optional>
#include <string_view>

#include "screens/app.h"

namespace shell {

// Clears the screen and draws the whole menu in the scheme in force: bars,
// title, footer caption and version tag, frame lines, entries. Switches the
// traps of F1 and F2 on before drawing and installs the notes handlers only
// after it, so that F1 or F2 pressed meanwhile shows nothing.
void drawMainMenu(App& app);

// The screen a menu key leads to: "f"/"F" the colour selection, RETURN the
// exit confirmation, then the key's number value (every non-digit key counts
// as 0, which asks before ending). No screen (nullopt) for topic 6, which is
// still being prepared and keeps the menu where it is.
std::optional<Screen> menuTransfer(std::string_view key);

}  // namespace shell

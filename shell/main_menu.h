// The pieces of the main menu (mainMenu itself is in shell_screens.h).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "screens/app.h"

namespace shell {

// Clears the screen and draws the whole menu in the scheme in force: bars,
// title, footer caption and version tag, frame lines, entries. Switches the
// traps of F1 and F2 on before drawing and installs the notes handlers only
// after it, so that F1 or F2 pressed meanwhile shows nothing.
void drawMainMenu(screens::App& app);

// The screen of `table` a menu key leads to: "f"/"F" the row of menu key
// 'f' (the colour selection), RETURN the row of '0' (the exit confirmation),
// then the row of the key's number value (every non-digit key counts as 0,
// which asks before ending). No screen (nullopt) for a topic without a row.
std::optional<screens::Screen> menuTransfer(std::span<const screens::ScreenRow> table,
                                            std::string_view key);

}  // namespace shell

// The pieces of the main menu (mainMenu itself is in shell_screens.h).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "screens/app.h"

namespace shell {

// The entries of the notes screens, which F1 and F2 show from the menu; the
// other entries are those of the table's rows.
std::span<const screens::MenuEntry> notesMenuEntries();

// Clears the screen and draws the whole menu in the scheme in force: bars,
// title, footer caption and version tag, frame lines, then the entry of
// every row of the App's table of screens and those of the notes. Switches the
// traps of F1 and F2 on before drawing and installs the notes handlers only
// after it, so that F1 or F2 pressed meanwhile shows nothing.
void drawMainMenu(screens::App& app);

// The screen of `table` a key read by the menu leads to: the row whose entry
// that key chooses, else the exit confirmation, which asks before ending
// (so a mistyped key never ends the program at once). No screen (nullopt)
// where the table has no row for it.
std::optional<screens::Screen> menuTransfer(std::span<const screens::ScreenRow> table,
                                            std::string_view key);

}  // namespace shell

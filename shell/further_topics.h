// The menu of further topics: the lessons beyond the nine of the main menu.
// Each is a row of the table of screens whose onMenu is this menu.
#pragma once

#include <span>
#include <string_view>

#include "screens/app.h"

namespace shell {

// The menu's own entry (the way back), drawn besides the entries of its rows.
std::span<const screens::MenuEntry> furtherTopicsOwnEntries();

// Clears the screen and draws the menu in the scheme in force: the frame of
// the main menu with this menu's title, the entries of its rows, the way
// back and a short note on the topics in the lower panel.
void drawFurtherTopicsMenu(screens::App& app);

// Where a key read by the menu leads: the row of this menu whose entry the
// key chooses, else the main menu. RETURN and ESC are the keys the menu
// names for that; any other key goes back too, as it ends a lesson, so a
// mistyped key never leaves the learner in a menu that seems to hang.
screens::Screen furtherTopicsTransfer(std::span<const screens::ScreenRow> table,
                                      std::string_view key);

}  // namespace shell

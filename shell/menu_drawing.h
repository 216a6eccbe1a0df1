// What the shell's menus share: the frame (title bar, footer with caption
// and version tag, the line under the entries) and the way an entry is
// drawn. The main menu and the menu of further topics are both made of it.
#pragma once

#include <string_view>

#include "screens/app.h"
#include "screens/menu_entry.h"

namespace shell {

// Clears nothing: the bars with `title` in font 34 on the title bar (at x
// 15 for the main menu's title, which fills the bar; centred where
// `centred`), the footer texts and the frame lines.
void drawMenuFrame(screens::App& app, std::string_view title, bool centred);

// An entry's lines and its key label, and the place to click or tap for
// the key its label names first.
void drawMenuEntry(screens::App& app, const screens::MenuEntry& entry);

// The entries of the rows of the App's table that belong to `menu`.
void drawMenuEntriesOf(screens::App& app, screens::Screen menu);

}  // namespace shell

// What both notes screens do around their texts.
#pragma once

#include "screens/app.h"

namespace shell {

// Shows the footer hint, waits for any key (which the notes consume), clears
// the panel and restores the left part of the menu's footer bar.
void closeNotesOnAnyKey(screens::App& app);

}  // namespace shell

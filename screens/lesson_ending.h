// The two procedures with which every lesson ends, and the handler that
// stands in for a switched-off trap.
#pragma once

#include "screens/app.h"

namespace screens {

// Replaces the footer hints of a lesson by the program caption.
void drawFooterCaption(App& app);

// Points the handlers of all trappable keys (gfx::trap::kAll) at
// emptyKeyHandler and switches their traps off.
void resetKeyTraps(gfx::Machine& m);

void emptyKeyHandler();

}  // namespace screens

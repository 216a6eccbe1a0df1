// The two notes screens, drawn into the lower panel of the main menu by the
// handlers of F1 and F2. They return to the interrupted prompt loop, which
// goes on without redrawing.
#pragma once

#include "screens/app.h"

namespace shell {

// F1: what the program teaches, what it is and where its documentation is.
void generalNotes(screens::App& app);

// F2: how to capture screen pages for printing.
void printingNotes(screens::App& app);

}  // namespace shell

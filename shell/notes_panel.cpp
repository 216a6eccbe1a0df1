/*
 * Holds a finished notes screen until a key arrives, then wipes it.
 */
#include "shell/notes_panel.h"

#include "screens/screen_geometry.h"
#include "shell/lower_panel.h"

namespace shell {

void closeNotesOnAnyKey(screens::App& app) {
    gfx::Machine& m = app.m;
    m.drawText(screens::kFooterTextY, 5, app.c.colYellow, 31, 0,
               "-> Weiter mit beliebiger Taste !");
    m.waitAndReadKey();
    clearLowerPanel(app);
    // Only x 1 to 200 is refilled, so the rest of the bar keeps its content.
    m.line(1, screens::kFooterInsideTop, 200, screens::kFooterInsideBottom, app.c.colFooterBar,
           gfx::LineKind::FilledBox);
}

}  // namespace shell

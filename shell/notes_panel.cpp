#include "shell/notes_panel.h"

#include "shell/lower_panel.h"

namespace shell {

void closeNotesOnAnyKey(screens::App& app) {
    gfx::Machine& m = app.m;
    m.drawText(466, 5, app.c.colYellow, 31, 0, "-> Weiter mit beliebiger Taste !");
    m.waitAndReadKey();
    clearLowerPanel(app);
    m.line(1, 464, 200, 478, app.c.colFooterBar, gfx::LineKind::FilledBox);
}

}  // namespace shell

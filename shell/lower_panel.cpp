/*
 * The fill starts at column 1 and row 342, which spares the menu's left border and its rule at
 * 341.
 */
#include "shell/lower_panel.h"

namespace shell {

void clearLowerPanel(screens::App& app) {
    app.m.line(1, 342, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
}

}  // namespace shell

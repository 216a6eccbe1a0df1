#include "screens/lesson_ending.h"

#include "screens/globals.h"

namespace screens {

void drawFooterCaption(App& app) {
    app.m.line(1, 464, 553, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    app.m.drawText(466, 222, app.c.colWhite, 31, 1, "ein »Varnelli\x0d« -Programm"_cp);
}

void resetKeyTraps(gfx::Machine& m) {
    for (int n : gfx::trap::kAll) m.onKey(n, emptyKeyHandler);
    for (int n : gfx::trap::kAll) m.keyTrapOff(n);
}

void emptyKeyHandler() {}

}  // namespace screens

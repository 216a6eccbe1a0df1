#include "screens/lesson_ending.h"

#include "screens/globals.h"

namespace screens {

namespace {
constexpr int kTrappedKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 30, 31};
}

void drawFooterCaption(App& app) {
    app.m.line(1, 464, 553, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    app.m.drawText(466, 222, app.c.colWhite, 31, 1, "ein »Varnelli\x0d« -Programm"_cp);
}

void resetKeyTraps(gfx::Machine& m) {
    for (int n : kTrappedKeys) m.onKey(n, emptyKeyHandler);
    for (int n : kTrappedKeys) m.keyTrapOff(n);
}

void emptyKeyHandler() {}

}  // namespace screens

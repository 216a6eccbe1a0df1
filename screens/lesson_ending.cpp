/*
 * Paints the closing caption over a lesson's footer and takes the lesson's key handlers out of
 * service.
 */
#include "screens/lesson_ending.h"

#include <string>

#include "screens/globals.h"
#include "screens/glyphs.h"
#include "screens/screen_geometry.h"

namespace screens {

void drawFooterCaption(App& app) {
    // The box ends at x 553, just left of the version tag at x 555, so the tag stays visible
    // beside the caption.
    app.m.line(1, kFooterInsideTop, 553, kFooterInsideBottom, app.c.colBackground,
               gfx::LineKind::FilledBox);
    const std::string caption = std::string("ein »Varnelli"_cp) +
                                std::string(glyph::kFont31CircledR) + std::string("« -Programm"_cp);
    app.m.drawText(kFooterTextY, 222, app.c.colWhite, 31, 1, caption);
    // The screen now waits for any key: the caption is a place for one.
    app.m.addPointerArea(1, kFooterInsideTop, 553, kFooterInsideBottom, gfx::key::Return);
}

void resetKeyTraps(gfx::Machine& m) {
    for (int n : gfx::trap::kAll) m.onKey(n, emptyKeyHandler);
    for (int n : gfx::trap::kAll) m.keyTrapOff(n);
}

void emptyKeyHandler() {}

}  // namespace screens

/*
 * Puts a two-line note into the freshly cleared lower panel and returns without waiting for a key,
 * so the note stays until something else draws there.
 */
#include "shell/topic_in_preparation.h"

#include "shell/lower_panel.h"

namespace shell {

void showTopicInPreparation(screens::App& app) {
    gfx::Machine& m = app.m;
    clearLowerPanel(app);
    m.drawText(370, 30, app.c.colYellow, 31, 1,
               "*  Das Thema »verschiedene Binärcodes« wird gerade vorbereitet."_cp);
    m.drawText(390, 47, app.c.colWhite, 35, 1,
               "Bitte haben Sie noch etwas Geduld und wählen Sie inzwischen ein anderes Thema."_cp);
}

}  // namespace shell

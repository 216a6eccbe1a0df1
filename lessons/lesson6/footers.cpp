/*
 * Lays out the bottom line of the screen for the views of the lesson: each function hands
 * screens::drawFooter a list of texts, key symbols and separators at fixed x positions. Nothing is
 * measured or remembered here, so a longer label means moving the x values after it by hand. The
 * lesson's key loops call one of these functions when the keys on offer change.
 */
#include "lessons/lesson6/footers.h"

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson6 {

using namespace screens::footer;

void drawTableFooter(screens::App& app) {
    screens::drawFooter(
        app, {text(4, "Zeile wählen"_cp), key(90, screens::glyph::kFont31ArrowUp),
              key(106, screens::glyph::kFont31ArrowDown), separator(123),
              text(128, "Zahl codieren = F4"), separator(254), text(265, "Zeichen senden = F5"),
              separator(447), text(451, "<┘ = zum Menü"_cp), separator(551)});
}

void drawNumberFooter(screens::App& app) {
    screens::drawFooter(
        app, {text(4, "Zahl"), key(36, screens::glyph::kFont31ArrowLeft),
              key(52, screens::glyph::kFont31ArrowRight), separator(70), text(76, "neue Zahl = F4"),
              separator(467), text(471, "<┘ = zurück"_cp), separator(551)});
}

void drawNumberQuestionFooter(screens::App& app) {
    screens::drawFooter(app, {text(4, "Zahl 0 ... 9999 eingeben, dann <┘"_cp), separator(459),
                              text(463, "ESC = zurück"_cp), separator(551)});
}

void drawErrorFooter(screens::App& app, bool characterSent) {
    // Before the first character there is no bit to choose or disturb, and
    // SPACE sends a blank like any other character.
    if (!characterSent) {
        screens::drawFooter(app, {text(4, "Zeichen senden = beliebige Taste"), separator(439),
                                  text(443, "<┘/ESC = zurück"_cp), separator(551)});
        return;
    }
    // The separator at 439 and the way back at 443 stand where the shorter list has them, so the
    // right end does not jump once the first character is sent.
    screens::drawFooter(
        app,
        {text(4, "neues Zeichen = Taste"), separator(160), text(166, "Bit wählen"_cp),
         key(240, screens::glyph::kFont31ArrowLeft), key(256, screens::glyph::kFont31ArrowRight),
         separator(274), text(280, "stören = Leertaste"_cp), separator(439),
         text(443, "<┘/ESC = zurück"_cp), separator(551)});
}

}  // namespace lesson6

#include <string>

#include "shell/lower_panel.h"
#include "shell/notes.h"
#include "shell/notes_panel.h"
#include "version.h"

namespace shell {

namespace {

constexpr std::string_view kAboutTheProgram[] = {
    "* Das Programm stellt Analogtechnik und Digitaltechnik gegenüber."_cp,
    "  Es erklärt die binäre und die hexadezimale Zahlendarstellung und behandelt ausführlich die "
    "Addition,"_cp,
    "  Subtraktion, Negation, Multiplikation und Division von Dualzahlen mit Vorführungen."_cp,
    "  Interaktiv zeigt es die Grundsätze der Digitalisierung analoger Signale, digitale Störungen "
    "und den"_cp,
    "  gesamten digitalen Übertragungsweg. Es vergleicht und erklärt die verschiedenen digitalen "
    "Codearten"_cp,
    "  und zeigt zum Schluss, wie aus einem analogen Sinussignal eine binäre Codefolge entsteht."_cp,
};

std::string contactLine(int n) {
    switch (n) {
        case 0:
            return std::string("digitrans "_cp) + DIGITRANS_VERSION +
                   std::string(" - Lernprogramm zur digitalen Übertragungstechnik"_cp);
        case 1:
            return std::string(
                "Freie Software unter der MIT-Lizenz: Nutzen, Weitergeben und Verändern sind "
                "erlaubt."_cp);
        default:
            return std::string(
                "Dokumentation: README.md und docs/BEDIENUNG.md bei den Programmquellen."_cp);
    }
}

}  // namespace

void generalNotes(App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    clearLowerPanel(app);
    int y = 345;
    for (std::string_view line : kAboutTheProgram) {
        m.drawText(y, 5, colour, 35, 1, line);
        y += 11;
    }
    for (int n = 0; n < 3; ++n) m.drawText(419 + 11 * n, 5, colour, 35, 1, contactLine(n));
    m.drawText(452, 5, app.c.colYellow, 35, 1,
               "Tasten im Hauptmenü: 1 bis 9 wählt ein Thema, f die Farben, 0 oder RETURN "
               "beendet."_cp);
    closeNotesOnAnyKey(app);
}

}  // namespace shell

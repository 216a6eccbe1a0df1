/*
 * The general notes are written into the menu's lower panel and stay until closeNotesOnAnyKey ends
 * them. drawMainMenu installs generalNotes as the F1 handler, so it runs on top of the menu and
 * not as a screen with a row in the table. Two text blocks and a prompt line share the panel at
 * fixed heights, so adding a line to one block means moving what lies below it.
 */
#include <array>
#include <string>

#include "screens/text_block.h"
#include "shell/lower_panel.h"
#include "shell/notes.h"
#include "shell/notes_panel.h"
#include "version.h"

namespace shell {

namespace {

// Adjacent literals join into one before the _cp suffix applies, so a sentence split over two
// source lines is still one screen line. The six lines run from y 345 to 400 in steps of 11; a
// seventh at 411 would come within 8 pixels of the next block at 419.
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

// What the program is, its version and licence, and where to read more.
std::array<std::string, 3> aboutThisCopy() {
    // The first operand is made a std::string so that + joins texts. The strings are returned by
    // value because the version line is put together at run time.
    return {
        std::string("digitrans, Version "_cp) + DIGITRANS_VERSION +
            std::string(" - ein Lernprogramm zur digitalen Übertragungstechnik"_cp),
        std::string("Freie Software unter der MIT-Lizenz: Nutzung, Weitergabe und Veränderung sind "
                    "erlaubt."_cp),
        std::string("Bedienungsanleitung: docs/BEDIENUNG.md; Installation und Überblick: README.md "
                    "(bei den Programmquellen)."_cp),
    };
}

}  // namespace

void generalNotes(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    clearLowerPanel(app);
    screens::drawTextBlock(
        m, {.x = 5, .y = 345, .lineStep = 11, .font = 35, .lines = kAboutTheProgram, .spacing = 1},
        colour);
    // `copy` owns the characters that copyLines only views, so it must be a named variable that
    // lives until the block is drawn.
    const std::array<std::string, 3> copy = aboutThisCopy();
    const std::array<std::string_view, 3> copyLines{copy[0], copy[1], copy[2]};
    screens::drawTextBlock(
        m, {.x = 5, .y = 419, .lineStep = 11, .font = 35, .lines = copyLines, .spacing = 1},
        colour);
    // The three lines above take 419, 430 and 441, which makes 452 the next step of 11 and the
    // last line that fits above the panel's end at 462.
    m.drawText(452, 5, app.c.colYellow, 35, 1,
               "Im Menü wählen die Tasten 1 bis 9 ein Thema und f die Farben. 0 oder RETURN führt "
               "zum Ende."_cp);
    closeNotesOnAnyKey(app);
}

}  // namespace shell

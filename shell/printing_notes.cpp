/*
 * Draws the F2 notes from a constant table, one drawText call per entry. The panel is cleared
 * first, the texts follow in table order, and closeNotesOnAnyKey then blocks until a key is read
 * and cleans up.
 */
#include "shell/lower_panel.h"
#include "shell/notes.h"
#include "shell/notes_panel.h"

namespace shell {

namespace {

// The colour is a pointer to member, so the table can be built at compile time while the colour
// number is read from the scheme in force when the line is drawn.
struct NoteLine {
    int y;
    int x;
    int screens::ColourScheme::*colour;
    std::string_view text;
};

constexpr auto White = &screens::ColourScheme::colWhite;
constexpr auto Yellow = &screens::ColourScheme::colYellow;

// Entries lie 10 pixels apart, from y 343 to 453. Sentences run on across entries, so inserting
// one means moving every later y.
constexpr NoteLine kPrintingNotes[] = {
    {343, 5, White,
     "Die Auflösung der Programme ist VGA (640*480Pixel). Im Programmfenster speichert Strg+S "
     "(meist auch die Taste Druck)"_cp},
    {353, 5, White,
     "die Bildschirmseite als PNG-Bild digitrans-JJJJ-MM-TT-hhmmss.png im Bilderordner "
     "(sonst im Arbeitsordner);"_cp},
    {363, 5, White,
     "im Browser tut das die Schaltfläche »Bild speichern« (das Bild landet im Download-Ordner "
     "des Browsers)."_cp},
    {373, 5, White, "So werden Bildschirmseiten zu Arbeitsblättern und Folien:"_cp},
    {383, 5, White,
     "1. Die gewünschte Seite aufrufen und mit Strg+S speichern; die Titelleiste des Fensters "
     "nennt kurz den Dateinamen."_cp},
    {393, 5, White,
     "2. Jede Aufnahme ist eine eigene Datei; ein zweites Bild in derselben Sekunde erhält -2, "
     "-3 usw. angehängt."_cp},
    {403, 5, White,
     "3. Das Bild mit einem beliebigen Bildbetrachter oder Grafikprogramm öffnen und von dort "
     "drucken oder es in ein"_cp},
    {413, 5, White, "   Arbeitsblatt oder eine Präsentation einfügen."_cp},
    {423, 5, White,
     "Für den Schwarz-Weiß-Druck eignet sich das Farbschema s, für den Farbdruck c (Farbauswahl "
     "mit f im Hauptmenü)."_cp},
    {433, 5, White,
     "Mit »digitrans --picture-dir ORDNER« gehen die Bilder in einen anderen Ordner, mit "
     "»--picture-scale 2« (bis 8)"_cp},
    {443, 5, White, "werden sie zwei- bis achtmal so groß gespeichert, z. B. für Folien."_cp},
    {453, 5, Yellow,
     "Das Bild zeigt die Seite genau so wie der Bildschirm, im eingestellten Farbschema."_cp},
};

}  // namespace

void printingNotes(screens::App& app) {
    clearLowerPanel(app);
    // For the last entry, `app.c.*l.colour` reads app.c.colYellow.
    for (const NoteLine& l : kPrintingNotes)
        app.m.drawText(l.y, l.x, app.c.*l.colour, 32, 0, l.text);
    closeNotesOnAnyKey(app);
}

}  // namespace shell

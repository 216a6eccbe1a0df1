#include "shell/lower_panel.h"
#include "shell/notes.h"
#include "shell/notes_panel.h"

namespace shell {

namespace {

struct NoteLine {
    int y;
    int x;
    int screens::ColourScheme::*colour;
    std::string_view text;
};

constexpr auto White = &screens::ColourScheme::colWhite;
constexpr auto Blue = &screens::ColourScheme::colBlue;
constexpr auto Yellow = &screens::ColourScheme::colYellow;

constexpr NoteLine kPrintingNotes[] = {
    {343, 5, White,
     "Die Auflösung der Programme ist VGA (640*480Pixel). Im Programmfenster speichert 'Strg' + "
     "'S' (meist auch die Taste"_cp},
    {353, 5, White,
     "'Druck') die Bildschirmseite als PNG-Bild digitrans-JJJJ-MM-TT-hhmmss.png im Bilderordner "
     "(sonst im Arbeitsordner);"_cp},
    {363, 5, White,
     "im Browser tut das die Schaltfläche 'Bild speichern'. Das Bild lässt sich in jedem "
     "Grafikprogramm bearbeiten."_cp},
    {373, 5, White,
     "Bildschirmseiten der früheren DOS-Fassung ließen sich unter Windows XP mit pcxgrab.exe so "
     "erfassen:"_cp},
    {383, 5, White, "1.  pcxgrab.exe aus dem Internet downloaden."_cp},
    {393, 5, White, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"_cp},
    {403, 5, White, "   schreiben, z.B. als wandelP.bat speichern und"_cp},
    {413, 5, White, "   das Programm dann mit wandelP.bat starten."_cp},
    {393, 338, Blue, "=>  pcxgrab/I"_cp},
    {403, 338, Blue, "=>  wandelP.exe"_cp},
    {413, 338, Blue, "=>  pcxgrab/R"_cp},
    {393, 433, Yellow, "<=  pcxgrab.exe wird gestartet "_cp},
    {403, 433, Yellow, "<=  Varnelli-Programm wird gestartet"_cp},
    {413, 433, Yellow, "<=  Ende: pcxgrab.exe wird geschlossen."_cp},
    {423, 5, White,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kurze Tonfolge bestätigt "
     "das"_cp},
    {433, 5, White,
     "   Speichern; die Seiten stehen als GRAB_01.PCX, GRAB_02.PCX usw. im selben Verzeichnis."_cp},
    {443, 5, White, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."_cp},
    {453, 5, Yellow,
     "Achtung: pcxgrab.exe + *.bat-Datei + Varnelli-Progr. müssen im gleichen Verzeichnis "
     "stehen."_cp},
};

}  // namespace

void printingNotes(screens::App& app) {
    clearLowerPanel(app);
    for (const NoteLine& l : kPrintingNotes)
        app.m.drawText(l.y, l.x, app.c.*l.colour, 32, 0, l.text);
    closeNotesOnAnyKey(app);
}

}  // namespace shell

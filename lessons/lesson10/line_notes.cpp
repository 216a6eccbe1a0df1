/*
 * Writes the fixed German explanations below the diagrams. drawLineNotes draws a heading, a rule
 * and then one text row per entry of kNotes, with positions counted from kDiagramsBottom. The
 * lesson calls it once per visit: the rows lie below the area that drawLineDiagrams clears, so
 * redraws leave them standing.
 */
#include <string_view>

#include "lessons/lesson10/lesson10_frame.h"
#include "lessons/lesson10/line_diagrams.h"

namespace lesson10 {

namespace {

// One line of the notes: an optional catchword and the explanation beside
// it, as in lesson 9.
struct NoteLine {
    // Empty where the row continues the explanation above it.
    std::string_view term;
    std::string_view text;
};

constexpr int kTermX = 5;
constexpr int kTextX = 84;
// 280 + 16 = 296, one pixel under the rule that drawLineNotes draws at 295.
constexpr int kFirstLineY = kDiagramsBottom + 16;
constexpr int kLineHeight = 12;

// Nothing here wraps the text: each entry is one row, with longer explanations split by hand, and
// the order here is the order on screen. Thirteen entries at 12 pixels put the last row at 296 +
// 12 * 12 = 440.
const NoteLine kNotes[] = {
    {"Takt"_cp,
     "Der Empfänger gewinnt den Bittakt aus den Pegelwechseln. Ohne Wechsel (NRZ bei lauter 0 "
     "oder 1) läuft sein"_cp},
    {""_cp,
     "Takt weg. Manchester wechselt in jeder Bitmitte; HDB3 sendet nie mehr als drei Nullen ohne "
     "Impuls."_cp},
    {"Gleichanteil"_cp,
     "Leitungen mit Übertragern (Transformatoren) übertragen keinen Gleichanteil. Manchester hat "
     "in jedem Bit"_cp},
    {""_cp,
     "den Mittelwert 0; bei AMI und HDB3 wechseln die Impulse ihre Polarität, der Gleichanteil "
     "bleibt nahe 0."_cp},
    {"Bandbreite"_cp,
     "Manchester braucht die doppelte Bandbreite: Grundfrequenz bis zur Bitrate, bei NRZ "
     "höchstens die halbe."_cp},
    {"HDB3"_cp,
     "Vier Nullen werden 000V oder B00V: V verletzt die Regel (gleiche Polarität wie der Impuls "
     "davor), B sorgt"_cp},
    {""_cp,
     "dafür, dass aufeinanderfolgende V abwechselnd +U und -U sind. Vor dem Muster war der "
     "letzte Impuls -U."_cp},
    {"Einsatz"_cp,
     "NRZ in Geräten und an seriellen Schnittstellen, Manchester im 10-Mbit/s-Ethernet, HDB3 "
     "(AMI mit Ersatz"_cp},
    {""_cp,
     "langer Nullfolgen) auf PCM-30-Leitungen: 32 Kanäle zu 8 Bit, 8000-mal je Sekunde = "
     "2,048 Mbit/s (Lektion 9)."_cp},
    {"Störung"_cp,
     "Die Leertaste polt den Impuls des gewählten Bits um: NRZ, RZ und Manchester liefern "
     "unbemerkt ein falsches"_cp},
    {""_cp,
     "Bit; bei AMI und HDB3 haben zwei Impulse nacheinander dieselbe Polarität, der Empfänger "
     "erkennt den Fehler."_cp},
    {"Tasten"_cp,
     "0 und 1 tippen bis zu 16 Bits (nach h Hexziffern), F3 lauter 0, F4 lauter 1, F5 1010..., "
     "F6 ein Zufallsbyte;"_cp},
    {""_cp,
     "Pfeil links/rechts wählt ein Bit, Pfeil hoch/runter kippt es; jede andere Taste führt zum "
     "Menü zurück."_cp},
};

}  // namespace

void drawLineNotes(screens::App& app) {
    gfx::Machine& m = app.m;
    m.drawText(kDiagramsBottom + 3, 5, app.c.colWhite, 35, 0, "Hinweise und Erklärungen:"_cp);
    m.line(5, kDiagramsBottom + 15, 130, kDiagramsBottom + 15, app.c.colWhite);
    int y = kFirstLineY;
    for (const NoteLine& line : kNotes) {
        if (!line.term.empty()) m.drawText(y, kTermX, app.c.colX44, 35, 0, line.term);
        m.drawText(y, kTextX, app.c.colWhite, 35, 0, line.text);
        // Advances after rows without a catchword too, so an added entry pushes the later rows
        // down by 12.
        y += kLineHeight;
    }
}

}  // namespace lesson10

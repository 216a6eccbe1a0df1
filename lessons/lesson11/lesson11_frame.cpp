/*
 * Draws the parts of the screen that do not depend on the data word or the flipped bits: title and
 * rule, the explanatory notes, and the key hints. The frame and notes are drawn once after the
 * screen is cleared, and later redraws of the panel must stay above the rule. The footer depends
 * on the code in use, so the key loop draws it again after each switch.
 */
#include "lessons/lesson11/lesson11_parts.h"

#include "screens/footer.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"
#include "screens/screen_geometry.h"
#include "screens/text_block.h"

namespace lesson11 {

namespace {

// clearVerdict fills down to y = 190 + 3 * 12 = 226, so the rule at 232 and the notes from 238
// survive every redraw. Moving the verdict or adding lines to it means checking these two values.
constexpr int kRuleY = 232;
constexpr int kNotesY = 238;

// Each element is one screen line, and sentences run on from one element to the next, so changing
// a text may mean breaking the following lines anew. Adjacent literals join before _cp applies, so
// the suffix on the last piece covers the whole line. With 17 elements and a step of 12, the last
// line stands at 238 + 16 * 12 = 430.
constexpr std::string_view kNotes[] = {
    "Warum die Prüfbits an den Zweierpotenzen 1, 2 und 4 stehen: Jede Stelle 1 ... 7 ist eine "
    "Summe von Zweierpotenzen (5 = 4 + 1)."_cp,
    "Eine Stelle gehört zu genau den Gruppen, deren Prüfbit in ihrer Summe vorkommt. So hat "
    "jede Stelle ihr eigenes Muster"_cp,
    "falscher Prüfungen, und das Syndrom s4 s2 s1, als Dualzahl gelesen, ist die Nummer der "
    "falschen Stelle; 0 heißt: kein Fehler."_cp,
    "Die Kreise zeigen dasselbe: Stelle 7 liegt in allen drei Kreisen, 3, 5 und 6 liegen in "
    "zweien, die Prüfbits nur in ihrem eigenen."_cp,
    ""_cp,
    "Coderate 4/7: Von 7 gesendeten Bits tragen 4 die Daten; die 3 Prüfbits kosten 75 % mehr "
    "Übertragungszeit."_cp,
    "Mindestabstand 3: Zwei Codewörter unterscheiden sich in mindestens 3 Bits. Ein Fehler "
    "ergibt ein Wort, das nur einem"_cp,
    "Codewort am nächsten liegt: korrigierbar. Bei zwei Fehlern liegt ein anderes Codewort "
    "näher, die »Korrektur« macht einen"_cp,
    "dritten Fehler. Der Code kann also einen Fehler korrigieren oder zwei Fehler erkennen, "
    "aber nicht beides zugleich."_cp,
    "Der erweiterte Code (8,4) hängt ein Bit P für die Gesamtparität aller 8 Bits an: "
    "Mindestabstand 4. Ein Fehler ändert"_cp,
    "die Gesamtparität und wird korrigiert; bei zwei Fehlern bleibt sie gerade, das Syndrom "
    "ist aber nicht 0: erkannt, nicht"_cp,
    "korrigierbar."_cp,
    ""_cp,
    "Das Paritätsbit aus Lektion 6 ist eine einzige Prüfgruppe über alle Bits: Es erkennt "
    "einen Fehler, findet ihn aber nicht."_cp,
    "Der Hamming-Code legt drei Gruppen übereinander und findet so das gestörte Bit. Gegen "
    "Bitfehler wie die in Lektion 8"_cp,
    "schützen solche Codes zum Beispiel Arbeitsspeicher mit ECC (ein erweiterter Hamming-Code "
    "mit 8 Prüfbits für 64 Datenbits)."_cp,
    "Nach derselben Idee, aber mit viel stärkeren Codes, korrigieren CDs, DSL und der "
    "Mobilfunk auch ganze Folgen gestörter Bits."_cp,
};

}  // namespace

void drawLesson11Frame(screens::App& app) {
    screens::drawLessonFrame(
        app, {.title = ">>>>>     Fehler erkennen und korrigieren: der Hamming-Code     <<<<<"_cp,
              .titleX = 60,
              .fillBars = true});
    // Starts at x = 1 and stops one pixel short of kLastX, leaving the outermost columns
    // untouched.
    app.m.line(1, kRuleY, screens::kLastX - 1, kRuleY, app.c.colWhite);
}

void drawLesson11Notes(screens::App& app) {
    screens::drawTextBlock(
        app.m, {.x = 5, .y = kNotesY, .lineStep = kLineStep, .font = 35, .lines = kNotes},
        app.c.colWhite);
}

// The x positions are fixed, which works for both codes because each pair of alternative texts has
// the same number of characters. A longer text needs the entries after it moved. The first hint
// follows the code in use, the one at 352 names the code that e would bring.
void drawLesson11Footer(screens::App& app, bool extended) {
    using namespace screens::footer;
    // The keys of the code on show, and the other code that e switches to;
    // each hint names its key last, so that it is a place to click or tap.
    screens::drawFooter(app,
                        {
                            text(5, extended ? "Bit kippen = 1...8"_cp : "Bit kippen = 1...7"_cp),
                            separator(134),
                            text(141, "fehlerfrei = 0"_cp),
                            separator(240),
                            text(247, "Daten = d"_cp),
                            key(313, screens::glyph::kFont31ArrowUp),
                            key(328, screens::glyph::kFont31ArrowDown),
                            separator(345),
                            text(352, extended ? "(7,4) = e"_cp : "(8,4) = e"_cp),
                            separator(420),
                            text(427, "<┘ = zum Menü"_cp),
                            separator(545),
                        });
}

}  // namespace lesson11

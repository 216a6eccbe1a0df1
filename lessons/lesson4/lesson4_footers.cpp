/*
 * Fills the footer bar of lesson 4, once for choosing a mode and once for each of the three modes.
 * Addition and subtraction share a helper and hand it just their opening words, while negation
 * builds a bar of its own. Drawing a mode footer also changes the input state, so it belongs at
 * the start of a mode and is no mere repaint.
 */
#include "lessons/lesson4/lesson4_footers.h"

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson4 {

using namespace screens::footer;
using screens::glyph::kFont31ArrowDown;
using screens::glyph::kFont31ArrowLeft;
using screens::glyph::kFont31ArrowRight;
using screens::glyph::kFont31ArrowUp;

// This only paints the choices. The letters a, s and n have to be read by the caller, and no
// cursor trap is switched on here.
void drawSelectionFooter(Lesson4& l) {
    screens::drawFooter(l.app, {
                                   text(5, "Wählen:"_cp),
                                   separator(69),
                                   text(73, "Addition = a"),
                                   separator(155),
                                   text(159, "Subtraktion = s"),
                                   separator(261),
                                   text(265, "Negation = n"),
                                   separator(351),
                                   separator(487),
                                   text(491, "<┘=Menü"_cp),
                                   separator(551),
                               });
}

namespace {

// The footers of the two step-by-step modes differ only in their first
// words.
void drawStepFooter(Lesson4& l, std::string_view chosen, int modeX, std::string_view mode) {
    // Arms both keys before the bar that offers them is drawn.
    l.m.keyTrapOn(gfx::trap::Left);
    l.m.keyTrapOn(gfx::trap::Right);
    screens::drawFooter(l.app, {
                                   text(5, chosen),
                                   text(modeX, mode),
                                   text(266, "Beispiel2: Lösung ="_cp),
                                   key(396, kFont31ArrowLeft),
                                   key(411, kFont31ArrowRight),
                                   text(426, "=zurück"_cp),
                                   separator(479),
                                   text(483, "<┘=zurück"_cp),
                                   separator(551),
                               });
}

}  // namespace

void drawAdditionFooter(Lesson4& l) {
    // The 85 follows from the length of the opening words. The shorter "Gewählt:" of the
    // subtraction allows 65, which leaves its longer mode name room before the fixed text at 266.
    drawStepFooter(l, "Gewählt ist:"_cp, 85, "Addition von Dualzahlen ->");
}

void drawSubtractionFooter(Lesson4& l) {
    drawStepFooter(l, "Gewählt:"_cp, 65, "Subtraktion von Dualzahlen ->");
}

void drawNegationFooter(Lesson4& l) {
    // This mode changes a number instead of walking through steps, so it uses the vertical pair of
    // keys.
    l.m.keyTrapOn(gfx::trap::Up);
    l.m.keyTrapOn(gfx::trap::Down);
    screens::drawFooter(l.app, {
                                   text(5, "Gewählt ist:"_cp),
                                   text(105, "Negation von Dualzahlen -> Ändern:"_cp),
                                   separator(351),
                                   text(356, "NegativZahl<>="),
                                   key(458, kFont31ArrowDown),
                                   key(473, kFont31ArrowUp),
                                   separator(487),
                                   text(491, "<┘= zck"_cp),
                                   separator(551),
                               });
}

}  // namespace lesson4

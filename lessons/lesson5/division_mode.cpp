/*
 * Runs the step-by-step mode of the division example: it arms Up and Down, shows the footer that
 * explains them and hands control to runMode with one action for each key.
 */
#include "lessons/lesson5/lesson5_modes.h"
#include "lessons/lesson5/lesson5_panels.h"
#include "screens/footer.h"
#include "screens/lesson_ui.h"
#include "screens/mode_selection.h"

namespace lesson5 {

void divisionMode(Lesson5& l) {
    namespace f = screens::footer;
    l.m.keyTrapOn(gfx::trap::Up);
    l.m.keyTrapOn(gfx::trap::Down);
    screens::drawFooter(l.app, {
                                   f::text(5, "Gewählt:"_cp),
                                   f::text(75, "Division von Dualzahlen ->"),
                                   f::text(262, "Beispiel 2: Lösung ="_cp),
                                   f::key(396, screens::glyph::kFont31ArrowDown),
                                   f::key(411, screens::glyph::kFont31ArrowUp),
                                   f::text(426, "=zurück"_cp),
                                   f::separator(479),
                                   f::text(483, "<┘=zurück"_cp),
                                   f::separator(551),
                               });
    // Steps count down from 8, so the first Down draws the opening subtraction wherever an earlier
    // visit stopped.
    l.divisionStep = 8;
    // The actions hold l by reference and work on its divisionStep.
    screens::runMode(l.app, {gfx::trap::Down, [&l] { stepDivision(l); }, gfx::trap::Up,
                             [&l] { resetDivision(l); }, nullptr});
}

}  // namespace lesson5

// Lesson 4: addition and subtraction of dual numbers, negative dual
// numbers. One screen, three interactive modes chosen in the footer.
#include "lessons/lesson4/lesson4.h"

#include "lessons/lesson4/arithmetic_panels.h"
#include "lessons/lesson4/lesson4_footers.h"
#include "lessons/lesson4/lesson4_state.h"
#include "lessons/lesson4/negative_panel.h"
#include "screens/lesson_frame.h"
#include "screens/mode_selection.h"

namespace lesson4 {

namespace {

// Draws the whole screen with all three panels visible at once; the modes later change only their
// own part.
void drawScreen(Lesson4& l) {
    screens::drawArithmeticScreen(
        l.app, " >>>>>     Addition und Subtraktion von Dualzahlen - negative Dualzahlen   <<<<< ",
        "Addition von Dualzahlen", "Darstellung von negativen Zahlen im Dualcode");
    l.m.drawText(279, 4, l.c.colWhite, 31, 1, "Subtraktion von Dualzahlen");
    // The origin and the starting value -1 are set before the panels are drawn, because the
    // functions below receive nothing but l.
    l.originX = 0;
    l.originY = 0;
    l.negativeValue = -1;
    showAdditionPanel(l);
    showSubtractionPanel(l);
    showNegativePanel(l);
    drawCodePulses(l);
    showComplement(l);
}

void additionMode(Lesson4& l) {
    drawAdditionFooter(l);
    // The step restarts at the LSB column on each entry, whatever an earlier visit left behind.
    l.additionStep = 1;
    // Left solves the next column and Right sets the example back. The handlers refer to l, which
    // has to live until runMode is done.
    screens::runMode(l.app, {gfx::trap::Left, [&l] { stepAddition(l); }, gfx::trap::Right,
                             [&l] { resetAddition(l); }, nullptr});
}

void subtractionMode(Lesson4& l) {
    drawSubtractionFooter(l);
    // Subtraction counts its steps separately, so the two examples do not disturb each other.
    l.subtractionStep = 1;
    screens::runMode(l.app, {gfx::trap::Left, [&l] { stepSubtraction(l); }, gfx::trap::Right,
                             [&l] { resetSubtraction(l); }, nullptr});
}

void negationMode(Lesson4& l) {
    drawNegationFooter(l);
    // Unlike the other two modes, nothing is reset here: negativeValue starts from the -1 of
    // drawScreen or from whatever it has become since. Besides the two key handlers, this mode
    // also passes showComplement, where the others pass nullptr.
    screens::runMode(l.app, {gfx::trap::Up, [&l] { raiseNegative(l); }, gfx::trap::Down,
                             [&l] { lowerNegative(l); }, [&l] { showComplement(l); }});
}

}  // namespace

screens::Screen enterLesson4(screens::App& app) {
    // One state object serves all three modes and is captured by reference in each callback. It
    // must stay alive until runSelection returns, which its place in this function ensures.
    Lesson4 l(app);
    drawScreen(l);
    return screens::runSelection(app, [&l] { drawSelectionFooter(l); },
                                 {{"a", [&l] { additionMode(l); }},
                                  {"s", [&l] { subtractionMode(l); }},
                                  {"n", [&l] { negationMode(l); }}});
}

}  // namespace lesson4

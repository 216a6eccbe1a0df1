// Lesson 5: multiplication and division of dual numbers. One screen; the
// footer offers a computed multiplication and a step-by-step division.
#include "lessons/lesson5/lesson5.h"

#include "lessons/lesson5/lesson5_modes.h"
#include "lessons/lesson5/lesson5_panels.h"
#include "screens/footer.h"
#include "screens/lesson_frame.h"
#include "screens/mode_selection.h"

namespace lesson5 {

namespace {

// Both halves are painted before a mode is chosen. divisionMode relies on this, as it adds only
// its footer and the steps.
void drawScreen(Lesson5& l) {
    screens::drawArithmeticScreen(
        l.app, " >>>>>             Multiplikation und Division von Dualzahlen            <<<<< ",
        "Multiplikation von Dualzahlen", "Division von Dualzahlen");
    showMultiplicationPanel(l);
    showDivisionPanel(l);
}

// The letters shown here must match the keys that enterLesson5 gives to runSelection.
void drawSelectionFooter(Lesson5& l) {
    namespace f = screens::footer;
    screens::drawFooter(l.app,
                        {
                            f::text(5, "Wählen:"_cp),
                            f::separator(75),
                            f::text(83, "Multiplikation = m"),
                            f::separator(200),
                            f::text(210, "Division = d"),
                            f::separator(351),
                            f::separator(487),
                            f::text(491, "<┘=Menü"_cp),
                            f::separator(551),
                        },
                        550);
}

}  // namespace

screens::Screen enterLesson5(screens::App& app) {
    // The lambdas below hold l by reference, so it has to live until runSelection returns. Both
    // modes work on this one object, and a new visit to the lesson starts with a fresh one.
    Lesson5 l(app);
    drawScreen(l);
    // The footer is passed as a function because a mode such as divisionMode replaces it with its
    // own.
    return screens::runSelection(
        app, [&l] { drawSelectionFooter(l); },
        {{"m", [&l] { multiplicationMode(l); }}, {"d", [&l] { divisionMode(l); }}});
}

}  // namespace lesson5

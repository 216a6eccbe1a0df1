// Lesson 2, binary numbers: one screen with the explanation, the
// decimal-binary worksheet and the weighted-code table. Six keys change the
// worksheet or the code signal; any other key leaves the lesson.
#include "lessons/lesson2/lesson2.h"

#include "lessons/lesson2/binary_description.h"
#include "lessons/lesson2/binary_explanation.h"
#include "lessons/lesson2/binary_lesson.h"
#include "lessons/lesson2/code_table.h"
#include "lessons/lesson2/conversion_worksheet.h"
#include "lessons/lesson2/number_keys.h"
#include "screens/footer.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"

namespace lesson2 {

namespace {

namespace trap = gfx::trap;

// The numbers in the braces are x positions, rising from left to right. A caption that grows needs
// every entry after it moved as well, or it runs into its neighbour.
void drawBinaryLessonFooter(BinaryLesson& lesson) {
    using namespace screens::footer;
    using screens::glyph::kFont31ArrowDown, screens::glyph::kFont31ArrowLeft,
        screens::glyph::kFont31ArrowRight, screens::glyph::kFont31ArrowUp;
    screens::drawFooter(lesson.app,
                        {text(4, "Zahl<>"), key(50, kFont31ArrowLeft), key(66, kFont31ArrowRight),
                         separator(82), text(87, "Zahl neu = F4"), separator(182),
                         text(187, "einzelne Signale:"), key(300, kFont31ArrowUp),
                         key(316, kFont31ArrowDown), separator(331), text(335, "alle Signale = F5"),
                         separator(447), text(451, "<┘ = zum Menü"_cp), separator(551)});
}

// Ties each key to an action on this one lesson object, which the lambdas hold by reference. The
// arrow actions only change a field of the lesson; the picture follows in redraw.
void installKeyActions(BinaryLesson& lesson) {
    gfx::Machine& m = lesson.m;
    m.onKey(trap::F4, [&lesson] { enterNewNumber(lesson); });
    m.onKey(trap::Left, [&lesson] { decrementNumber(lesson); });
    m.onKey(trap::Right, [&lesson] { incrementNumber(lesson); });
    m.onKey(trap::F5, [&lesson] { showAllCodeSignals(lesson); });
    m.onKey(trap::Down, [&lesson] { nextCodeRow(lesson); });
    m.onKey(trap::Up, [&lesson] { previousCodeRow(lesson); });
    // The traps go on only after all six handlers are set, so a key cannot run an action that
    // another screen left behind.
    for (int n : {trap::F4, trap::Left, trap::Right, trap::F5, trap::Down, trap::Up})
        m.keyTrapOn(n);
}

// Repaints everything that depends on the number or the chosen code row, without asking which key
// was pressed. A new action that changes the lesson's state therefore needs no drawing of its own.
void redraw(BinaryLesson& lesson) {
    convertDecimalToBinary(lesson);
    showBinaryCheck(lesson);
    showBitSignal(lesson);
    showCodeSignal(lesson);
    lesson.m.noteScreen(gfx::ScreenNote::Description, describeBinaryLesson(lesson));
}

}  // namespace

screens::Screen enterLesson2(screens::App& app) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    // F1 to F3 stay off for the whole lesson and so count as ordinary keys that end it. The other
    // six return in installKeyActions, once they have this lesson's handlers.
    for (int n : {trap::F1, trap::F2, trap::F3, trap::F4, trap::F5, trap::Up, trap::Left,
                  trap::Right, trap::Down})
        m.keyTrapOff(n);

    BinaryLesson lesson(app);
    screens::drawLessonFrame(
        app,
        {.title = " >>>>>           Grundlagen der digitalen Wertedarstellung           <<<<< ",
         .titleX = 30,
         .fillBars = true,
         .versionTag = false});
    drawBinaryLessonFooter(lesson);
    // The frame was told to leave the tag out, so it is drawn here, after the footer.
    screens::drawVersionTag(app);
    drawBinaryExplanation(lesson);
    drawConversionLabels(lesson);
    // The start values of number, row and signal mode must all be set before the first redraw and
    // before a key can step them.
    lesson.conversionNumber = kFirstNumber;
    drawCodeTable(lesson);
    lesson.selectedCodeRow = kFirstCodeRow;
    lesson.allCodeSignals = false;
    installKeyActions(lesson);

    screens::repeatWhileTrappedKeys(m, [&lesson] { redraw(lesson); });

    // The handlers refer to this lesson's state; leaveLesson switches the
    // traps off before the state goes.
    return screens::leaveLesson(app);
}

}  // namespace lesson2

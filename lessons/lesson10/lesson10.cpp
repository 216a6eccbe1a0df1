#include "lessons/lesson10/lesson10.h"

#include "lessons/lesson10/lesson10_frame.h"
#include "lessons/lesson10/line_diagrams.h"
#include "lessons/lesson10/line_keys.h"
#include "screens/lesson_ui.h"

namespace lesson10 {

screens::Screen enterLesson10(screens::App& app) {
    gfx::Machine& m = app.m;

    // The notes screens of the menu are not reachable from here: F1 and F2
    // leave the lesson like any other key.
    m.keyTrapOff(gfx::trap::F1);
    m.keyTrapOff(gfx::trap::F2);
    for (int n : {gfx::trap::Up, gfx::trap::Left, gfx::trap::Right, gfx::trap::Down, gfx::trap::F3,
                  gfx::trap::F4, gfx::trap::F5, gfx::trap::F6})
        m.keyTrapOn(n);

    LineLesson lesson;

    m.clearScreen();
    drawLesson10Frame(app);
    drawLineNotes(app);
    drawLesson10Footer(app);

    // The cursor keys and F3 to F6 are trapped, digits, h and the space
    // bar read from the buffer; each redraws the diagrams, any other key
    // starts the way out.
    screens::repeatWhileLessonKeys(
        m,
        [&] {
            drawLineDiagrams(app, lesson);
            installLineKeyHandlers(m, lesson);
        },
        [&](std::string_view key) { return takeLineKey(lesson, key); });
    return screens::leaveLesson(app);
}

}  // namespace lesson10

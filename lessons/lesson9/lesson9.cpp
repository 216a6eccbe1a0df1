#include "lessons/lesson9/lesson9.h"

#include "lessons/lesson9/lesson9_frame.h"
#include "lessons/lesson9/pcm_diagrams.h"
#include "lessons/lesson9/pcm_keys.h"
#include "screens/lesson_ui.h"

namespace lesson9 {

screens::Screen enterLesson9(screens::App& app) {
    gfx::Machine& m = app.m;

    // The notes screens of the menu are not reachable from here: F1 and F2
    // leave the lesson like any other key.
    m.keyTrapOff(gfx::trap::F1);
    m.keyTrapOff(gfx::trap::F2);
    for (int n : {gfx::trap::Up, gfx::trap::Left, gfx::trap::Right, gfx::trap::Down})
        m.keyTrapOn(n);

    PcmLesson lesson;  // A = 25, F = 2.2, 5 bits on every entry

    m.clearScreen();
    drawLesson9Frame(app);
    drawPcmNotes(app);
    drawLesson9Footer(app);

    // The cursor keys change the signal, + and - the bits per sample, and
    // each redraws the diagrams; any other key starts the way out.
    screens::repeatWhileLessonKeys(
        m,
        [&] {
            drawPcmDiagrams(app, lesson);
            installPcmKeyHandlers(m, lesson);
        },
        [&](std::string_view key) { return takePcmKey(lesson, key); });
    return screens::leaveLesson(app);
}

}  // namespace lesson9

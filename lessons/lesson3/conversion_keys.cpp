#include "lessons/lesson3/conversion_keys.h"

#include "lessons/lesson3/hex_footer.h"

namespace lesson3 {

void stopStepping(gfx::Machine& m) {
    m.keyTrapOff(gfx::trap::Left);
    m.keyTrapOff(gfx::trap::Right);
}

namespace {

// True: an arrow key stepped the number. False: another key was pressed.
bool awaitStepOrContinue(screens::App& app, const std::function<void()>& stepDown,
                         const std::function<void()>& stepUp) {
    auto& m = app.m;
    drawContinueHint(app);
    m.onKey(gfx::trap::Right, stepUp);
    m.onKey(gfx::trap::Left, stepDown);
    m.keyTrapOn(gfx::trap::Right);
    m.keyTrapOn(gfx::trap::Left);
    m.waitKeyPress();
    // A trapped key never reaches the buffer: an empty buffer means a step.
    if (!m.keyWaiting()) return true;
    m.waitAndReadKey();
    drawHexLessonFooter(app);
    return false;
}

}  // namespace

void showWhileStepping(screens::App& app, const std::function<void()>& showResult,
                       const std::function<void()>& stepDown, const std::function<void()>& stepUp) {
    do {
        showResult();
    } while (awaitStepOrContinue(app, stepDown, stepUp));
}

}  // namespace lesson3

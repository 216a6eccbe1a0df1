#include "lessons/lesson3/conversion_keys.h"

#include "lessons/lesson3/hex_footer.h"

namespace lesson3 {

void stopStepping(gfx::Machine& m) {
    m.keyTrapOff(gfx::trap::Left);
    m.keyTrapOff(gfx::trap::Right);
}

bool awaitStepOrContinue(shell::App& app, std::function<void()> stepDown,
                         std::function<void()> stepUp) {
    auto& m = app.m;
    drawContinueHint(app);
    m.onKey(gfx::trap::Right, std::move(stepUp));
    m.onKey(gfx::trap::Left, std::move(stepDown));
    m.keyTrapOn(gfx::trap::Right);
    m.keyTrapOn(gfx::trap::Left);
    m.waitKeyPress();
    // A trapped key never reaches the buffer: an empty buffer means a step.
    if (!m.keyWaiting()) return true;
    m.waitForKey();
    drawHexLessonFooter(app);
    return false;
}

}  // namespace lesson3

/*
 * Runs lesson 3 headlessly on a list of key tokens and answers questions about the finished run.
 * runLesson3 comes first; the other functions read the trace or surface it returns. A missing
 * record yields a placeholder text or the colour -1.
 */
#include "tests/lessons/lesson3_run.h"

#include "lessons/lesson3/lesson3.h"
#include "shell/startup.h"
#include "tests/support/pulse_reading.h"

namespace lesson3_test {

LessonRun runLesson3(const std::vector<std::string>& tokens) {
    LessonRun run;
    run.result = headless::runScript(headless::parseScript(tokens), {}, [&run](gfx::Machine& m) {
        screens::App app(m);
        if (!shell::startUp(app)) return 1;
        run.next = lesson3::enterLesson3(app);
        return 0;
    });
    return run;
}

std::string textAt(const gfx::Trace& trace, int x, int y) {
    const auto r = lastDrawnAt(trace, x, y);
    return r ? r->text : "<nothing>";
}

std::string cellAt(const gfx::Trace& trace, int col) {
    const auto r = lastPrintedAt(trace, kNumberRow, col);
    return r ? r->text : "<nothing>";
}

int redOf(const gfx::Trace& trace) {
    const auto heading = lastDrawnAt(trace, 30, 225);
    return heading ? heading->colour : -1;
}

int blueOf(const gfx::Trace& trace) {
    const auto heading = lastDrawnAt(trace, 170, 225);
    return heading ? heading->colour : -1;
}

std::vector<gfx::TraceRecord> afterLastKey(const gfx::Trace& trace) {
    std::vector<gfx::TraceRecord> after;
    for (const auto& r : trace.records()) {
        if (r.op == "key")
            after.clear();
        else
            after.push_back(r);
    }
    return after;
}

int whiteOf(const gfx::Surface& surface) { return surface.at(0, 0); }

std::string signalBits(const gfx::Surface& surface, int startX) {
    // Samples start 5 pixels in, at the middle of a 10-pixel bit: for startX = 420 the eight
    // columns are 425, 435 and so on up to 495.
    return testing_support::pulseLevels(surface, whiteOf(surface), startX + 5, 10, 8, 390, 430);
}

}  // namespace lesson3_test

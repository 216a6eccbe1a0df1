/*
 * Runs lesson 6 without a window from a list of key tokens and reads the outcome back for the
 * tests. A run starts the program, sets a colour scheme and enters the lesson directly, then hands
 * back the script's result together with what the lesson returned. The reading helpers work on the
 * finished trace or picture and change nothing.
 */
#include "tests/lessons/lesson6_run.h"

#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/lesson6.h"
#include "lessons/lesson6/number_panel.h"
#include "shell/colour_schemes.h"
#include "shell/startup.h"
#include "tests/support/pulse_reading.h"

namespace lesson6 {

LessonRun runLesson6In(const screens::ColourScheme& scheme,
                       const std::vector<std::string>& tokens) {
    LessonRun run;
    // The lambda writes run.next through its reference while the script runs. If start-up fails or
    // the lesson is never left, next keeps its initial value.
    run.result =
        headless::runScript(headless::parseScript(tokens), {}, [&run, &scheme](gfx::Machine& m) {
            screens::App app(m);
            if (!shell::startUp(app)) return 1;
            // The scheme is set after startUp, and the machine's current colours are then set from
            // it, so the lesson begins in the colours asked for.
            app.c = scheme;
            m.setColour(app.c.colWhite, app.c.colBackground);
            run.next = enterLesson6(app);
            return 0;
        });
    return run;
}

LessonRun runLesson6(const std::vector<std::string>& tokens) {
    return runLesson6In(shell::kSchemeWhiteColour, tokens);
}

std::string textAt(const gfx::Trace& trace, int x, int y) {
    const auto r = lastDrawnAt(trace, x, y);
    // The marker tells a place never drawn on from one where an empty text was drawn.
    return r ? r->text : "<nothing>";
}

std::string digitRow(const gfx::Trace& trace, int x, int y) {
    std::string row;
    for (;; x += 10) {
        const auto r = lastDrawnAt(trace, x, y);
        // The row ends at the first place, 10 pixels on, that has no text or one that is not a
        // single character.
        if (!r || r->text.size() != 1) return row;
        row += r->text;
    }
}

// Counts how often "?" was printed at the input position, which happens once per question asked.
int promptsAsked(const gfx::Trace& trace) {
    int asked = 0;
    for (const auto& r : trace.records())
        if (r.op == "printText" && r.row == kInputRow && r.col == kInputCol && r.text == "?")
            ++asked;
    return asked;
}

std::string frameLevels(const gfx::Surface& surface, int frameX) {
    constexpr int kLightBlue = 9;
    return testing_support::pulseLevels(surface, kLightBlue, frameX + 12, 24, 12, 318, 338);
}

}  // namespace lesson6

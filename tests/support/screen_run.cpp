/*
 * Plays scripted keys against the program on the headless machine. The two runs that begin at a
 * chosen screen build the app inside the callback, where the machine is handed in, and start it up
 * before entering that screen. The whole-program run passes the program's own entry point instead.
 */
#include "tests/support/screen_run.h"

#include "app/program.h"
#include "app/screen_table.h"
#include "gfx/drawn_texts.h"
#include "shell/startup.h"

namespace testing_support {

headless::ScriptResult runScreens(screens::Screen first, const std::vector<std::string>& tokens,
                                  double gapSeconds) {
    headless::ScriptOptions options;
    options.gapSeconds = gapSeconds;
    return headless::runScript(headless::parseScript(tokens), options, [first](gfx::Machine& m) {
        screens::App app(m, program::screenTable());
        // A failed start-up ends the callback with 1 before any screen has run.
        if (!shell::startUp(app)) return 1;
        program::runScreens(app, first);
        return 0;
    });
}

std::string lastDescription(screens::Screen first, const std::vector<std::string>& tokens,
                            double gapSeconds) {
    headless::ScriptOptions options;
    options.gapSeconds = gapSeconds;
    // Declared outside the callback, so the notes can still be read once the run is over.
    gfx::DrawnTexts texts;
    headless::runScript(headless::parseScript(tokens), options, [&](gfx::Machine& m) {
        m.collectTexts(&texts);
        screens::App app(m, program::screenTable());
        if (!shell::startUp(app)) return 1;
        program::runScreens(app, first);
        return 0;
    });
    return texts.note(gfx::ScreenNote::Description);
}

headless::ScriptResult runProgram(const std::vector<std::string>& tokens, double gapSeconds) {
    headless::ScriptOptions options;
    options.gapSeconds = gapSeconds;
    return headless::runScript(headless::parseScript(tokens), options, program::runProgram);
}

}  // namespace testing_support

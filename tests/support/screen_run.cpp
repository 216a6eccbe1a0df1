#include "tests/support/screen_run.h"

#include "app/program.h"
#include "shell/startup.h"

namespace testing_support {

headless::ScriptResult runScreens(shell::Screen first, const std::vector<std::string>& tokens,
                                  double gapSeconds) {
    headless::ScriptOptions options;
    options.gapSeconds = gapSeconds;
    return headless::runScript(headless::parseScript(tokens), options, [first](gfx::Machine& m) {
        shell::App app(m);
        if (!shell::startUp(app)) return 1;
        for (shell::Screen s = first; s != shell::Screen::End;) s = shell::runScreen(app, s);
        return 0;
    });
}

headless::ScriptResult runProgram(const std::vector<std::string>& tokens, double gapSeconds) {
    headless::ScriptOptions options;
    options.gapSeconds = gapSeconds;
    return headless::runScript(headless::parseScript(tokens), options, shell::runProgram);
}

}  // namespace testing_support

// Start-up: the graphics kit and its buffer, the fonts, the traps, the
// surface and the default colour scheme.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/app.h"

namespace shell {

// Where the fatal start-up error is shown. It always goes to the machine's
// text screen with one beep (as the headless trace records it); a desktop
// whose window is not open yet passes it on to the terminal and does not
// wait for a key that nobody could press.
struct StartUpFailureReport {
    // Receives both messages in UTF-8, each ending with a line break.
    std::function<void(const std::string& utf8)> showOnTerminal;
    bool waitForKey = true;
};

// Runs start-up up to the first drawing of the main menu, with the colour
// scheme of the colour selection key `schemeKey` (the white-background
// colour scheme "c" unless a school has set another). On the fatal start-up
// error it reports it and returns false.
bool startUp(screens::App& app);
bool startUp(screens::App& app, const StartUpFailureReport& report,
             std::string_view schemeKey = "c");

}  // namespace shell

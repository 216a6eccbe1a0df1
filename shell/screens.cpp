/*
 * Each function returns a fixed successor; only mainMenu waits for a key first.
 */
#include "shell/screens.h"

namespace shell {

Screen mainMenu(App& app) {
    app.m.waitForKey();
    return Screen::End;
}

Screen colourSelection(App&) { return Screen::MainMenu; }

Screen exitConfirmation(App&) { return Screen::End; }

}  // namespace shell

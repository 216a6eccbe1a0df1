#include "shell/main_menu.h"

#include <string>

#include "screens/prompt.h"
#include "shell/shell_screens.h"

namespace shell {

namespace {

// The menu's prompt is cell text in the current foreground colour, at row 9,
// column 70, beside the entries. A notes handler run while it blinks may
// take the key it waited for: then the menu reads on.
std::string readMenuKey(screens::App& app) {
    return screens::readKeyBlinking(app.m, screens::BlinkingPrompt::cellText(70, 9));
}

}  // namespace

screens::Screen mainMenu(screens::App& app) {
    drawMainMenu(app);
    for (;;) {
        // A key whose topic has no row in the table keeps the menu where it is.
        if (const auto next = menuTransfer(app.screens, readMenuKey(app))) return *next;
    }
}

}  // namespace shell

#include "shell/main_menu.h"

#include "shell/shell_screens.h"

namespace shell {

namespace {

// The menu's prompt is cell text in the current foreground colour, at row 9,
// column 70, beside the entries.
void blinkMenuPrompt(gfx::Machine& m) {
    m.delay(0.2);
    m.locate(9, 70);
    m.printText("?");
    m.delay(0.2);
    m.locate(9, 70);
    m.printText("¿"_cp);
}

// Blinks until a key is waiting, then reads it and finishes one more cycle.
// A notes handler run meanwhile may have taken the key: then it reads on.
void readMenuKey(screens::App& app) {
    gfx::Machine& m = app.m;
    while (!m.keyWaiting()) blinkMenuPrompt(m);
    do {
        app.menuKey = m.readKey();
        blinkMenuPrompt(m);
    } while (app.menuKey.empty());
}

}  // namespace

screens::Screen mainMenu(screens::App& app) {
    drawMainMenu(app);
    for (;;) {
        readMenuKey(app);
        // A key whose topic has no row in the table keeps the menu where it is.
        if (const auto next = menuTransfer(app.screens, app.menuKey)) return *next;
    }
}

}  // namespace shell

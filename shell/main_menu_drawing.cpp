#include "screens/globals.h"
#include "shell/main_menu.h"
#include "shell/menu_drawing.h"
#include "shell/notes.h"

namespace shell {

namespace {

// The notes are not screens of their own but the menu's F1 and F2 handlers,
// so their entries belong to the menu rather than to the table of screens.
// The menu reads no key for them: F1 and F2 are trapped.
constexpr screens::MenuEntry kNotesEntries[] = {
    {.lines = {{80, 300, 31, "*  allgemeine Hinweise             "_cp}},
     .keyLabel = "=   F1"_cp,
     .keys = {}},
    {.lines = {{80, 320, 31, "*  Hinweise zum Ausdrucken         "_cp}},
     .keyLabel = "=   F2"_cp,
     .keys = {}},
};

void drawEntries(screens::App& app) {
    drawMenuEntriesOf(app, screens::Screen::MainMenu);
    for (const screens::MenuEntry& entry : notesMenuEntries()) drawMenuEntry(app, entry);
}

}  // namespace

std::span<const screens::MenuEntry> notesMenuEntries() { return kNotesEntries; }

void drawMainMenu(screens::App& app) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    m.keyTrapOn(gfx::trap::F1);
    m.keyTrapOn(gfx::trap::F2);
    m.keyTrapOff(gfx::trap::F3);
    m.setColour(app.c.colWhite, app.c.colBackground);
    drawMenuFrame(
        app, ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp,
        false);
    drawEntries(app);
    m.setColour(app.c.colWhite, app.c.colBackground);
    m.onKey(gfx::trap::F1, [&app] { generalNotes(app); });
    m.onKey(gfx::trap::F2, [&app] { printingNotes(app); });
}

}  // namespace shell

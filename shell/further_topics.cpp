/*
 * Draws a second menu on a cleared screen and turns one key press into the screen to run next. The
 * menu is drawn first, then one key is read at the blinking prompt and looked up in the App's
 * table of screens. A key that chooses no row falls back to the main menu, which is why the menu's
 * own entry for the way back carries no keys.
 */
#include "shell/further_topics.h"

#include "screens/globals.h"
#include "screens/prompt.h"
#include "screens/text_block.h"
#include "shell/menu_drawing.h"
#include "shell/shell_screens.h"

namespace shell {

namespace {

// Drawn like the main menu's ENDE, in the same column below the lessons.
constexpr screens::MenuEntry kOwnEntries[] = {
    {.lines = {{80, 225, 31, "*  zurück zum Hauptmenü            "_cp}},
     .keyLabel = "=   RETURN <┘  oder ESC"_cp,
     .keys = {}},
};

}  // namespace

std::span<const screens::MenuEntry> furtherTopicsOwnEntries() { return kOwnEntries; }

void drawFurtherTopicsMenu(screens::App& app) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    // The notes belong to the main menu: F1 and F2 do nothing here.
    m.keyTrapOff(gfx::trap::F1);
    // Nothing here switches these traps on again; drawMainMenu does that whenever it redraws the
    // main menu.
    m.keyTrapOff(gfx::trap::F2);
    m.keyTrapOff(gfx::trap::F3);
    m.setColour(app.c.colWhite, app.c.colBackground);
    drawMenuFrame(app, ">>>>      Weitere Themen der digitalen Übertragungstechnik      <<<<"_cp,
                  true);
    drawMenuEntriesOf(app, screens::Screen::FurtherTopics);
    for (const screens::MenuEntry& entry : kOwnEntries) drawMenuEntry(app, entry);
    screens::drawParagraph(
        app, 30, 352,
        {"Diese Lektionen führen über die neun Lektionen des Hauptmenüs hinaus und bauen auf"_cp,
         "den Lektionen 8 (digitaler Übertragungsweg) und 9 (PCM) auf. Sie fragen: Wie kommen"_cp,
         "die Bits auf die Leitung, und wie erkennt und korrigiert der Empfänger Fehler, die"_cp,
         "unterwegs entstehen?"_cp, ""_cp,
         "Wählen Sie ein Thema mit seiner Taste; jede andere Taste führt zum Hauptmenü zurück."_cp});
    // The prompt drawn next is cell text in the current foreground colour, so the colours are set
    // once more after the paragraph.
    m.setColour(app.c.colWhite, app.c.colBackground);
}

screens::Screen furtherTopicsTransfer(std::span<const screens::ScreenRow> table,
                                      std::string_view key) {
    const screens::ScreenRow* row =
        screens::rowOfMenuKey(table, key, screens::Screen::FurtherTopics);
    return row ? row->id : screens::Screen::MainMenu;
}

screens::Screen furtherTopicsMenu(screens::App& app) {
    drawFurtherTopicsMenu(app);
    return furtherTopicsTransfer(
        app.screens, screens::readKeyBlinking(app.m, screens::BlinkingPrompt::cellText(70, 9)));
}

}  // namespace shell

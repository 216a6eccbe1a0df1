#include <algorithm>
#include <string>

#include "screens/globals.h"
#include "screens/glyphs.h"
#include "screens/key_areas.h"
#include "screens/screen_geometry.h"
#include "shell/main_menu.h"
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

void drawBars(screens::App& app) {
    gfx::Machine& m = app.m;
    m.line(0, 0, screens::kLastX, 16, app.c.colTitleBar, gfx::LineKind::FilledBox);
    m.line(0, screens::kFooterRuleY, screens::kLastX, screens::kLastY, app.c.colFooterBar,
           gfx::LineKind::FilledBox);
    m.drawText(0, 15, app.c.colTitleText, 34, 1,
               ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp);
}

// The caption leaves two blanks behind the brand name; the circled R goes
// one pixel behind the name, wherever the font puts its end.
void drawFooterTexts(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    m.drawText(screens::kFooterTextY, 220, colour, 31, 1, "ein »Varnelli  «- Programm"_cp);
    const int circledRx = 221 + m.kit().textWidth(31, 1, "ein »Varnelli"_cp);
    m.drawText(screens::kFooterTextY, circledRx, colour, 31, 1, screens::glyph::kFont31CircledR);
    m.drawText(screens::kFooterTextY, 555, colour, 31, 1, screens::footerVersionTag);
}

// Drawn after the bars and texts, so the lines overwrite the bars' edges.
void drawFrameLines(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    m.line(0, 0, screens::kLastX, screens::kLastY, colour, gfx::LineKind::Box);
    m.line(0, 16, screens::kLastX, 16, colour);
    m.line(0, 341, screens::kLastX, 341, colour);
    m.line(0, screens::kFooterRuleY, screens::kLastX, screens::kFooterRuleY, colour);
}

void drawEntry(screens::App& app, const screens::MenuEntry& entry) {
    const screens::MenuLine* last = entry.lastLine();
    if (!last) return;
    const int colour = app.c.colWhite;
    for (int i = 0; i < entry.lineCount(); ++i) {
        const screens::MenuLine& line = entry.lines[i];
        app.m.drawText(line.y, line.x, colour, line.font, 1, line.text);
    }
    app.m.drawText(last->y, screens::MenuEntry::kKeyLabelX, colour,
                   screens::MenuEntry::kKeyLabelFont, 1, entry.keyLabel);
    // The whole entry, its lines and its label, is a place to click or tap
    // for the key its label names first.
    int left = screens::MenuEntry::kKeyLabelX;
    for (int i = 0; i < entry.lineCount(); ++i) left = std::min(left, entry.lines[i].x);
    screens::addEntryArea(app.m, left, entry.lines[0].y - 1, last->y + 12,
                          screens::MenuEntry::kKeyLabelX, screens::MenuEntry::kKeyLabelFont, 1,
                          entry.keyLabel);
}

void drawEntries(screens::App& app) {
    for (const screens::ScreenRow& row : app.screens) drawEntry(app, row.menu);
    for (const screens::MenuEntry& entry : notesMenuEntries()) drawEntry(app, entry);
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
    drawBars(app);
    drawFooterTexts(app);
    drawFrameLines(app);
    drawEntries(app);
    m.setColour(app.c.colWhite, app.c.colBackground);
    m.onKey(gfx::trap::F1, [&app] { generalNotes(app); });
    m.onKey(gfx::trap::F2, [&app] { printingNotes(app); });
}

}  // namespace shell

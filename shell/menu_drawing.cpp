#include "shell/menu_drawing.h"

#include <algorithm>

#include "screens/globals.h"
#include "screens/glyphs.h"
#include "screens/key_areas.h"
#include "screens/lesson_frame.h"
#include "screens/screen_geometry.h"

namespace shell {

namespace {

void drawBars(screens::App& app, std::string_view title, bool centred) {
    gfx::Machine& m = app.m;
    m.line(0, 0, screens::kLastX, 16, app.c.colTitleBar, gfx::LineKind::FilledBox);
    m.line(0, screens::kFooterRuleY, screens::kLastX, screens::kLastY, app.c.colFooterBar,
           gfx::LineKind::FilledBox);
    const int x = centred ? (gfx::kWidth - m.kit().textWidth(34, 1, title)) / 2 : 15;
    m.drawText(0, x, app.c.colTitleText, 34, 1, title);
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

}  // namespace

void drawMenuFrame(screens::App& app, std::string_view title, bool centred) {
    drawBars(app, title, centred);
    drawFooterTexts(app);
    // After the bars and texts, so that the lines overwrite the bars' edges.
    screens::drawRuledFrame(app.m, app.c.colWhite, 341);
}

void drawMenuEntry(screens::App& app, const screens::MenuEntry& entry) {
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

void drawMenuEntriesOf(screens::App& app, screens::Screen menu) {
    for (const screens::ScreenRow& row : app.screens)
        if (row.onMenu == menu) drawMenuEntry(app, row.menu);
}

}  // namespace shell

#include <string>

#include "screens/globals.h"
#include "screens/glyphs.h"
#include "shell/main_menu.h"
#include "shell/notes.h"

namespace shell {

namespace {

struct MenuText {
    int y;
    int x;
    int font;
    std::string_view text;
};

// The entries and their key labels. Topics 2 and 3 go on in sub-lines of
// font 35 with the key label on their last line; topics 4 and 5 share the
// heading at y 111. The trailing blanks belong to the strings.
constexpr MenuText kMenuTexts[] = {
    {30, 30, 31, "*  Unterschied zwischen analoger und digitaler Übertragung"_cp},
    {30, 470, 31, "=   1"_cp},
    {45, 30, 31, "*  Was ist eine Binärzahl ? - Binärcodes"_cp},
    {57, 35, 35, "   + Umwandlung Dezimalzahl <---> Binärzahl"_cp},
    {57, 470, 31, "=   2"_cp},
    {72, 30, 31, "*  Was ist eine Hexadezimalzahl ? - 2-stelliger Hexcode"_cp},
    {84, 35, 35, "   + Umwandlung Dezimalzahl <---> Hexadezimalzahl"_cp},
    {96, 47, 35, "   mit interaktiver Hexa-Binär-Signaldarstellung"_cp},
    {96, 470, 31, "=   3"_cp},
    {111, 30, 31, "*  Rechnen mit Dualzahlen "_cp},
    {123, 35, 35, "   Addition und Subtraktion von Dualzahlen - negative Dualzahlen"_cp},
    {123, 470, 31, "=   4"_cp},
    {138, 35, 35, "   Multiplikation und Division von Dualzahlen"_cp},
    {138, 470, 31, "=   5"_cp},
    {153, 30, 31, "*  verschiedene Binärcodes"_cp},
    {153, 470, 31, "=   6"_cp},
    {168, 30, 31, "*  Grundsätze und Störungen bei der Digitalisierung von Signalen"_cp},
    {168, 470, 31, "=   7"_cp},
    {183, 30, 31, "*  Funktionsablauf und Signale beim digitalen Übertragungsweg"_cp},
    {183, 470, 31, "=   8"_cp},
    {198, 30, 31, "*  Signale bei der PCM-Codierung als interaktive Demo"_cp},
    {198, 470, 31, "=   9"_cp},
    {225, 80, 31, "*  ENDE                            "_cp},
    {280, 80, 31, "*  Farbauswahl                     "_cp},
    {300, 80, 31, "*  allgemeine Hinweise             "_cp},
    {320, 80, 31, "*  Hinweise zum Ausdrucken         "_cp},
    {225, 470, 31, "=   0  oder RETURN <┘"_cp},
    {280, 470, 31, "=   f"_cp},
    {300, 470, 31, "=   F1"_cp},
    {320, 470, 31, "=   F2"_cp},
};

void drawBars(screens::App& app) {
    gfx::Machine& m = app.m;
    m.line(0, 0, 639, 16, app.c.colTitleBar, gfx::LineKind::FilledBox);
    m.line(0, 463, 639, 479, app.c.colFooterBar, gfx::LineKind::FilledBox);
    m.drawText(0, 15, app.c.colTitleText, 34, 1,
               ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp);
}

// The caption leaves two blanks behind the brand name; the circled R goes
// one pixel behind the name, wherever the font puts its end.
void drawFooterTexts(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    m.drawText(466, 220, colour, 31, 1, "ein »Varnelli  «- Programm"_cp);
    const int circledRx = 221 + m.kit().textWidth(31, 1, "ein »Varnelli"_cp);
    m.drawText(466, circledRx, colour, 31, 1, screens::glyph::kFont31CircledR);
    m.drawText(466, 555, colour, 31, 1, screens::footerVersionTag);
}

// Drawn after the bars and texts, so the lines overwrite the bars' edges.
void drawFrameLines(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colWhite;
    m.line(0, 0, 639, 479, colour, gfx::LineKind::Box);
    m.line(0, 16, 639, 16, colour);
    m.line(0, 341, 639, 341, colour);
    m.line(0, 463, 639, 463, colour);
}

void drawEntries(screens::App& app) {
    for (const MenuText& t : kMenuTexts)
        app.m.drawText(t.y, t.x, app.c.colWhite, t.font, 1, t.text);
}

}  // namespace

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

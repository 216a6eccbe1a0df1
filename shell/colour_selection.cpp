/*
 * The colour selection draws its list over the lower part of the menu, waits for one key, applies
 * the scheme that key names and goes back to the main menu. Descriptions and key labels stand in
 * one table of texts, told apart only by their x. The steps must keep their order, because the
 * panel is cleared once in the old background colour and once in the new one.
 */
#include <string>

#include "screens/key_areas.h"
#include "screens/prompt.h"
#include "screens/screen_geometry.h"
#include "shell/colour_schemes.h"
#include "shell/return_symbol.h"
#include "shell/shell_screens.h"

namespace shell {

namespace {

struct PanelText {
    int y;
    int x;
    std::string_view text;
};

// These must match the x values in kSchemeTexts: a label at any x other than kLabelX would still
// be drawn but get no click area.
constexpr int kEntryX = 30, kLabelX = 470;

// The first six texts are the descriptions and the last six their labels, paired by equal y. The
// rows are 15 pixels apart, and the click areas rely on that: the label at 360 gets 359 to 373,
// and the next area starts at 374.
constexpr PanelText kSchemeTexts[] = {
    {360, 30, "* Farbdarstellung in vollen Farben                        "_cp},
    {375, 30, "* Hintergrund weiß,    sonst farbig für Farbdruck "_cp},
    {390, 30, "* Hintergrund schwarz, sonst farbig "_cp},
    {405, 30, "* Hintergrund weiß, Schrift und Darstellungen grau - einfarbig"_cp},
    {420, 30, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig"_cp},
    {435, 30, "* Hintergrund weiß, kontrastreich, bei Farbsehschwäche lesbar"_cp},
    {360, 470, "=  RETURN = "_cp},
    {375, 470, "=  c "_cp},
    {390, 470, "=  f "_cp},
    {405, 470, "=  s "_cp},
    {420, 470, "=  w "_cp},
    {435, 470, "=  b "_cp},
};

void clearSelectionPanel(screens::App& app) {
    app.m.line(1, 343, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
}

void drawSelectionPanel(screens::App& app) {
    gfx::Machine& m = app.m;
    clearSelectionPanel(app);
    for (const PanelText& t : kSchemeTexts) m.drawText(t.y, t.x, app.c.colWhite, 31, 1, t.text);
    // Each line is a place to click for its scheme's key.
    for (const PanelText& label : kSchemeTexts)
        if (label.x == kLabelX)
            screens::addEntryArea(m, kEntryX, label.y - 1, label.y + 13, kLabelX, 31, 1,
                                  label.text);
    // The symbol completes the "RETURN =" label, so its y has to follow that row's 360.
    drawReturnSymbol(m, 558, 360, app.c.colWhite);
    m.line(0, screens::kFooterRuleY, screens::kLastX, screens::kFooterRuleY,
           app.c.colWhite);  // the top edge of the footer again
}

std::string readSchemeKey(screens::App& app) {
    return screens::readKeyBlinking(
        app.m, screens::BlinkingPrompt::erasedGlyphs(560, 390, app.c.colRed, app.c.colLightGreen,
                                                     app.c.colBackground));
}

}  // namespace

screens::Screen colourSelection(screens::App& app) {
    drawSelectionPanel(app);
    const std::string schemeKey = readSchemeKey(app);
    app.m.locate(27, 73);
    app.m.printText(schemeKey, true);
    // The result is ignored on purpose: with an unknown key the scheme in force stays, and the
    // menu returns either way.
    applySchemeOfKey(app, schemeKey);
    // This runs after the scheme is applied, so the fill already uses the new background.
    clearSelectionPanel(app);
    return screens::Screen::MainMenu;
}

}  // namespace shell

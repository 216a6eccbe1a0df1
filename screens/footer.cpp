/*
 * Draws a lesson's footer in one pass over its items, after clearing the bar. Hint texts are drawn
 * and registered as key areas in the same step, so what is shown and what can be clicked stay
 * together.
 */
#include "screens/footer.h"

#include "screens/key_areas.h"
#include "screens/lesson_ui.h"
#include "screens/screen_geometry.h"

namespace screens {

namespace {

// The hints take clicks and taps over the whole height of the bar.
constexpr int kTop = kFooterInsideTop, kBottom = kFooterInsideBottom;

}  // namespace

void drawFooter(App& app, std::initializer_list<FooterItem> items, int fillRight, int fillLeft) {
    gfx::Machine& m = app.m;
    // The fill has to come first: later it would cover the items and drop their key areas.
    m.line(fillLeft, kFooterInsideTop, fillRight, kFooterInsideBottom, app.c.colBackground,
           gfx::LineKind::FilledBox);
    for (const FooterItem& item : items) {
        switch (item.kind) {
            case FooterItem::Kind::Text:
                m.drawText(kFooterTextY, item.x, app.c.colX44, 31, 1, item.text);
                // Takes the same x, font and spacing as the text above, so that the areas line up
                // with the letters.
                addKeyAreas(m, item.x, kTop, kBottom, 31, 1, item.text);
                break;
            case FooterItem::Kind::Separator:
                m.line(item.x, kFooterRuleY, item.x, kLastY, app.c.colWhite);
                break;
            case FooterItem::Kind::Key:
                drawKeyCap(m, item.x, kFooterTextY, item.arrow, app.c.colX44);
                break;
        }
    }
}

}  // namespace screens

#include "screens/footer.h"

#include "screens/key_areas.h"
#include "screens/lesson_ui.h"

namespace screens {

namespace {

// The hints take clicks and taps over the whole height of the bar.
constexpr int kTop = 464, kBottom = 478;

}  // namespace

void drawFooter(App& app, std::initializer_list<FooterItem> items, int fillRight, int fillLeft) {
    gfx::Machine& m = app.m;
    m.line(fillLeft, 464, fillRight, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    for (const FooterItem& item : items) {
        switch (item.kind) {
            case FooterItem::Kind::Text:
                m.drawText(466, item.x, app.c.colX44, 31, 1, item.text);
                addKeyAreas(m, item.x, kTop, kBottom, 31, 1, item.text);
                break;
            case FooterItem::Kind::Separator:
                m.line(item.x, 463, item.x, 479, app.c.colWhite);
                break;
            case FooterItem::Kind::Key: drawKeyCap(m, item.x, 466, item.arrow, app.c.colX44); break;
        }
    }
}

}  // namespace screens

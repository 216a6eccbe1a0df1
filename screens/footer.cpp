#include "screens/footer.h"

#include "screens/lesson_ui.h"

namespace screens {

void drawFooter(App& app, std::initializer_list<FooterItem> items, int fillRight, int fillLeft) {
    gfx::Machine& m = app.m;
    m.line(fillLeft, 464, fillRight, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    for (const FooterItem& item : items) {
        switch (item.kind) {
            case FooterItem::Kind::Text:
                m.drawText(466, item.x, app.c.colX44, 31, 1, item.text);
                break;
            case FooterItem::Kind::Separator:
                m.line(item.x, 463, item.x, 479, app.c.colWhite);
                break;
            case FooterItem::Kind::Key: drawKeyCap(m, item.x, 466, item.arrow, app.c.colX44); break;
        }
    }
}

}  // namespace screens

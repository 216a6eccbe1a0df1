#include "lessons/lesson3/hex_footer.h"

#include <string>

#include "lessons/common/lesson_ui.h"

namespace lesson3 {

namespace {

constexpr int kTextY = 466;

void separator(shell::App& app, int x) {
    app.m.line(x, 463, x, 479, app.c.colWhite);
}

void hint(shell::App& app, int x, const std::string& text) {
    app.m.drawText(kTextY, x, app.c.colX44, 31, 1, text);
}

}  // namespace

void drawHexLessonFooter(shell::App& app) {
    using lessons::kLongArrowRightGlyph;
    app.m.line(1, 464, 553, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    hint(app, 5, "Umrechnungen:");
    separator(app, 108);
    hint(app, 116, std::string("Dez ") + kLongArrowRightGlyph + " Hex = d");
    hint(app, 255, std::string("Hex ") + kLongArrowRightGlyph + " Dez = h");
    separator(app, 351);
    hint(app, 356, "Dezimalzahl<>=");
    lessons::drawKeyCap(app.m, 456, kTextY, lessons::kArrowLeftGlyph, app.c.colX44);
    lessons::drawKeyCap(app.m, 471, kTextY, lessons::kArrowRightGlyph, app.c.colX44);
    separator(app, 487);
    hint(app, 491, std::string("<┘=Menü"_cp));
    separator(app, 551);
}

void drawContinueHint(shell::App& app) {
    app.m.line(1, 464, 350, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    hint(app, 132,
         std::string("Weiter mit RETURN <┘ oder mit "_cp) + lessons::kLongArrowRightGlyph);
}

}  // namespace lesson3

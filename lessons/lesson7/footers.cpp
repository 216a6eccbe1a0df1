#include "lessons/lesson7/footers.h"

#include <string_view>

#include "lessons/common/lesson_ui.h"

namespace lesson7 {

namespace {

constexpr int kTextY = 466;

void footerText(shell::App& app, int x, std::string_view text) {
    app.m.drawText(kTextY, x, app.c.colX44, 31, 1, text);
}

void separator(shell::App& app, int x) { app.m.line(x, 463, x, 479, app.c.colWhite); }

// Everything between "Ändern: " and the version tag.
void clearFooterHints(shell::App& app) {
    app.m.line(60, 464, 550, 478, app.c.colBackground, gfx::LineKind::FilledBox);
}

void drawModeFooter(shell::App& app, std::string_view what, int firstKeyX, char firstArrow,
                    char secondArrow) {
    clearFooterHints(app);
    footerText(app, 61, what);
    lessons::drawKeyCap(app.m, firstKeyX, kTextY, firstArrow, app.c.colX44);
    lessons::drawKeyCap(app.m, firstKeyX + 16, kTextY, secondArrow, app.c.colX44);
    separator(app, 467);
    footerText(app, 471, "<┘ = zurück"_cp);
}

}  // namespace

void drawOverviewFooter(shell::App& app) {
    clearFooterHints(app);
    footerText(app, 4, "Ändern: Tastpulsabstand links = F3"_cp);
    separator(app, 247);
    footerText(app, 255, "Tastpulsabstand rechts = F4");
    separator(app, 447);
    footerText(app, 451, "<┘ = zum Menü"_cp);
    separator(app, 551);
}

void drawSamplingFooter(shell::App& app) {
    drawModeFooter(app, "Tastpulsabstand links <>", 227, lessons::kArrowLeftGlyph,
                   lessons::kArrowRightGlyph);
}

void drawQuantisationFooter(shell::App& app) {
    drawModeFooter(app, "Tastpulsabstand rechts <>", 235, lessons::kArrowUpGlyph,
                   lessons::kArrowDownGlyph);
}

}  // namespace lesson7

/*
 * Draws the hint line for the overview and for the two modes. The overview footer has to be drawn
 * first, since it alone writes "Ändern: " and the separator at x 551; the mode footers leave both
 * standing and replace only the hints between them.
 */
#include "lessons/lesson7/footers.h"

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson7 {

namespace {

// The hints lie between "Ändern: " (x 4 to 59), which every footer keeps,
// and the separator at x 551 before the version tag.
constexpr int kHintsLeft = 60;
constexpr int kHintsRight = 550;

}  // namespace

void drawOverviewFooter(screens::App& app) {
    using namespace screens::footer;
    screens::drawFooter(app,
                        {text(4, "Ändern: Tastpulsabstand links = F3"_cp), separator(247),
                         text(255, "Tastpulsabstand rechts = F4"), separator(447),
                         text(451, "<┘ = zum Menü"_cp), separator(551)},
                        kHintsRight, kHintsLeft);
}

// Shares the positions 467 and 471 with the other mode footer, so F3 and F4 can switch directly
// between the two.
void drawSamplingFooter(screens::App& app) {
    using namespace screens::footer;
    screens::drawFooter(
        app,
        {text(61, "Tastpulsabstand links <>"), key(227, screens::glyph::kFont31ArrowLeft),
         key(243, screens::glyph::kFont31ArrowRight), separator(467), text(471, "<┘ = zurück"_cp)},
        kHintsRight, kHintsLeft);
}

void drawQuantisationFooter(screens::App& app) {
    using namespace screens::footer;
    // The arrows stand 8 pixels further right than in the sampling footer, as "rechts" is one
    // letter longer than "links".
    screens::drawFooter(
        app,
        {text(61, "Tastpulsabstand rechts <>"), key(235, screens::glyph::kFont31ArrowUp),
         key(251, screens::glyph::kFont31ArrowDown), separator(467), text(471, "<┘ = zurück"_cp)},
        kHintsRight, kHintsLeft);
}

}  // namespace lesson7

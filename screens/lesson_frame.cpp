/*
 * Draws the fixed parts of a lesson screen directly onto the machine and keeps no state of its
 * own. The arithmetic screen reuses the general frame by passing a filled-in LessonFrame, while
 * the ruled frame stands apart and takes its colour from the caller. Later strokes cover earlier
 * ones, so the order of the calls matters.
 */
#include "screens/lesson_frame.h"

#include "screens/globals.h"
#include "screens/screen_geometry.h"

namespace screens {

void drawLessonFrame(App& app, const LessonFrame& frame) {
    gfx::Machine& m = app.m;
    const ColourScheme& c = app.c;
    if (frame.setColours) m.setColour(c.colWhite, c.colBackground);
    m.line(0, 0, kLastX, kLastY, c.colWhite, gfx::LineKind::Box);
    m.line(1, 17, 638, 17, c.colWhite);
    m.line(1, kFooterRuleY, kLastX - 1, kFooterRuleY, c.colWhite);
    if (frame.fillBars) {
        // Both fills stay inside the outline and the rules, so they leave those lines whole. The
        // title and the version tag must come later, or the fills would cover them.
        m.line(1, 1, 638, 16, c.colBackground, gfx::LineKind::FilledBox);
        m.line(1, kFooterInsideTop, kLastX - 1, kFooterInsideBottom, c.colBackground,
               gfx::LineKind::FilledBox);
    }
    m.drawText(frame.titleY, frame.titleX, c.colBlue, 34, 1, frame.title);
    if (frame.versionTag) drawVersionTag(app);
    if (frame.dividerX == 0) return;
    if (frame.setColours) m.setColour(c.colWhite, c.colBackground);
    m.line(frame.dividerX, frame.dividerTop, frame.dividerX, 462, c.colWhite);
}

void drawRuledFrame(gfx::Machine& m, int colour, int ruleY) {
    m.line(0, 0, kLastX, kLastY, colour, gfx::LineKind::Box);
    m.line(0, 16, kLastX, 16, colour);
    m.line(0, ruleY, kLastX, ruleY, colour);
    m.line(0, kFooterRuleY, kLastX, kFooterRuleY, colour);
}

void drawVersionTag(App& app) {
    app.m.drawText(kFooterTextY, 555, app.c.colBlue, 31, 1, footerVersionTag);
}

void drawArithmeticScreen(App& app, std::string_view title, std::string_view leftHeading,
                          std::string_view rightHeading) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    for (int n : {gfx::trap::F1, gfx::trap::F2, gfx::trap::F3}) m.keyTrapOff(n);
    // The fields not named here keep their defaults, so the version tag is drawn and the bars are
    // not filled.
    drawLessonFrame(
        app, {.title = title, .titleX = 5, .setColours = false, .dividerX = 320, .dividerTop = 18});
    m.drawText(20, 4, app.c.colWhite, 31, 1, leftHeading);
    m.drawText(20, 325, app.c.colWhite, 31, 1, rightHeading);
}

}  // namespace screens

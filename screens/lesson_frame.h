// The frame the lesson screens start from: outline, title and footer rules,
// the title, the version tag and the divider between the two halves.
#pragma once

#include <string_view>

#include "screens/app.h"

namespace screens {

struct LessonFrame {
    std::string_view title;  // font 34, colBlue, spacing 1
    int titleX = 0;
    int titleY = 0;
    // setColour (colWhite, colBackground) before the frame, and again
    // before the divider.
    bool setColours = true;
    // Fills the title bar (1, 1)-(638, 16) and the footer bar
    // (1, 464)-(638, 478) with colBackground after the rules.
    bool fillBars = false;
    // False for a screen that draws its footer first and the tag after it
    // (drawVersionTag).
    bool versionTag = true;
    int dividerX = 0;  // vertical divider from dividerTop down to y 462; 0 for none
    int dividerTop = 17;
};

// The start of the arithmetic lessons 4 and 5: cleared screen, traps of
// F1 to F3 off, the frame (title from x 5, no colours set, divider at x 320
// from y 18) and the headings of the two halves at (4, 20) and (325, 20)
// in font 31, colWhite, spacing 1.
void drawArithmeticScreen(App& app, std::string_view title, std::string_view leftHeading,
                          std::string_view rightHeading);

// Box outline (0, 0)-(639, 479) and rules (1, 17)-(638, 17) and
// (1, 463)-(638, 463) in colWhite, then the bars, the title, the version
// tag and the divider, in this order.
void drawLessonFrame(App& app, const LessonFrame& frame);

// The frame of a screen without title bars, whose diagrams need the
// height: the outline, the rules under the title row (y 16) and over the
// footer, and a rule across the screen at `ruleY`, all in `colour`.
void drawRuledFrame(gfx::Machine& m, int colour, int ruleY);

// footerVersionTag at the right end of the footer: (555, 466), font 31,
// colBlue, spacing 1.
void drawVersionTag(App& app);

}  // namespace screens

/*
 * Draws what stays unchanged on the lesson screen while numbers are converted: frame and title,
 * footer, explanation, then the divided lower part. The conversions later write their numbers and
 * calculations into the two halves and do not redraw the headings.
 */
#include "lessons/lesson3/hex_lesson_screen.h"

#include <string>

#include "lessons/lesson3/hex_explanation.h"
#include "lessons/lesson3/hex_footer.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"

namespace lesson3 {

namespace {

const std::string kArrow(screens::glyph::kFont31LongArrowRight);

void drawHalves(screens::App& app) {
    auto& m = app.m;
    const auto& c = app.c;
    // Sets the drawing colours for the machine; the calls below still name their own colour each
    // time.
    m.setColour(c.colWhite, c.colBackground);
    // The horizontal line closes off the explanation, and the vertical one starts a pixel below it
    // at x = 320 to separate the two halves.
    m.line(1, 180, 638, 180, c.colWhite);
    m.line(320, 181, 320, 462, c.colWhite);

    m.drawText(185, 30, c.colWhite, 31, 1, "Dezimal- " + kArrow + "  Hexadezimal-Umwandlung");
    // Decimal numbers are red and hexadecimal numbers blue in both halves. The right half prints
    // its digits and its result in the same colours, so the headings double as a colour key.
    m.drawText(225, 30, c.colRed, 31, 1, "Dezimalzahl");
    m.drawText(225, 130, c.colWhite, 31, 1, kArrow);
    m.drawText(225, 170, c.colBlue, 31, 1, "Hexadezimalzahl");

    m.drawText(185, 360, c.colWhite, 31, 1, "Hexadezimal- " + kArrow + "  Dezimal-Umwandlung");
    m.drawText(225, 360, c.colBlue, 31, 1, "Hexadezimalzahl");
    m.drawText(225, 490, c.colWhite, 31, 1, kArrow);
    m.drawText(225, 520, c.colRed, 31, 1, "Dezimalzahl");
}

}  // namespace

void drawHexLessonScreen(screens::App& app) {
    screens::drawLessonFrame(
        app,
        {.title = " >>>>>     Umrechnung Dezimal-Zahlen  <--->  Hexadezimal-Zahlen       <<<<< ",
         .titleX = 10});
    drawHexLessonFooter(app);
    drawHexExplanation(app);
    drawHalves(app);
}

}  // namespace lesson3

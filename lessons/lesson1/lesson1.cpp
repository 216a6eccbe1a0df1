// Lesson 1: analog and digital value representation. One static screen,
// drawn from top to bottom while the learner watches; any key ends it.
#include "lessons/lesson1/lesson1.h"

#include "lessons/lesson1/analog_pictures.h"
#include "lessons/lesson1/lesson1_description.h"
#include "lessons/lesson1/lesson1_texts.h"
#include "lessons/lesson1/pcm_example.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_frame.h"
#include "screens/screen_geometry.h"

namespace lesson1 {

namespace {

using gfx::LineKind;

// Must run first: it clears the screen, so anything drawn before it is lost. The divider at x =
// 316 splits the halves: the oscilloscope ends at x = 310, the digital heading starts at x = 321.
void drawFrame(screens::App& app) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    for (int n : {gfx::trap::F1, gfx::trap::F2, gfx::trap::F3}) m.keyTrapOff(n);
    screens::drawLessonFrame(
        app, {.title = " >>>>>           Analoge und digitale Wertedarstellung           <<<<< ",
              .titleX = 30,
              .fillBars = true,
              .dividerX = 316});
}

void drawAnalogHalf(screens::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    // drawText takes y before x, the reverse of line: this heading stands at x = 6, y = 22.
    m.drawText(22, 6, white, 31, 0, "Analoge Wertedarstellung:");
    screens::drawTextBlock(m, kAnalogIntro, white);
    drawOscilloscope(app);
    screens::drawTextBlock(m, kInstrumentLead, white);
    screens::drawTextBlock(m, kThermometerLead, white);
    drawPointerInstrument(app);
    // Keep this after drawPointerInstrument: the tube is stroked before drawThermometer picks a
    // colour, so it relies on the white set there.
    drawThermometer(app);
    screens::drawTextBlock(m, kAnalogSummary, white);
}

void drawDigitalHalf(screens::App& app) {
    gfx::Machine& m = app.m;
    m.drawText(22, 321, app.c.colWhite, 31, 0, "Digitale Wertedarstellung:");
    screens::drawTextBlock(m, kDigitalIntro, app.c.colWhite);
    // Also draws the closing kDigitalSummary with its micro signs, hence no summary step here as
    // in drawAnalogHalf.
    drawPcmExample(app, kLessonSine);
}

}  // namespace

screens::Screen enterLesson1(screens::App& app) {
    drawFrame(app);
    drawAnalogHalf(app);
    drawDigitalHalf(app);
    app.m.noteScreen(gfx::ScreenNote::Description, kPicturesDescription);

    // Blanks the footer's inside up to x = 554 before the caption goes in, so the order matters.
    app.m.line(1, screens::kFooterInsideTop, 554, screens::kFooterInsideBottom, app.c.colBackground,
               LineKind::FilledBox);
    screens::drawFooterCaption(app);
    app.m.waitAndReadKey();  // any key leaves
    // drawFrame switched F1 to F3 off; the traps are reset before the next screen runs.
    screens::resetKeyTraps(app.m);
    return screens::Screen::MainMenu;
}

}  // namespace lesson1

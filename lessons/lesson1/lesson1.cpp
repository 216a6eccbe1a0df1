// Lesson 1: analog and digital value representation. One static screen,
// drawn from top to bottom while the learner watches; any key ends it.
#include "lessons/lesson1/lesson1.h"

#include "lessons/lesson1/analog_pictures.h"
#include "lessons/lesson1/lesson1_texts.h"
#include "lessons/lesson1/pcm_example.h"
#include "shell/globals.h"
#include "shell/lesson_ending.h"

namespace lesson1 {

namespace {

using gfx::LineKind;

void drawFrame(shell::App& app) {
    gfx::Machine& m = app.m;
    const auto& c = app.c;
    m.clearScreen();
    for (int n : {1, 2, 3}) m.keyTrapOff(n);
    m.setColour(c.colWhite, c.colBackground);
    m.line(0, 0, 639, 479, c.colWhite, LineKind::Box);
    m.line(1, 17, 638, 17, c.colWhite);
    m.line(1, 463, 638, 463, c.colWhite);
    m.line(1, 1, 638, 16, c.colBackground, LineKind::FilledBox);
    m.line(1, 464, 638, 478, c.colBackground, LineKind::FilledBox);
    m.drawText(0, 30, c.colBlue, 34, 1,
               " >>>>>           Analoge und digitale Wertedarstellung           <<<<< ");
    m.drawText(466, 555, c.colBlue, 31, 1, shell::footerVersionTag);
    m.setColour(c.colWhite, c.colBackground);
    m.line(316, 17, 316, 462, c.colWhite);
}

void drawAnalogHalf(shell::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    m.drawText(22, 6, white, 31, 0, "Analoge Wertedarstellung:");
    lessons::drawTextBlock(m, kAnalogIntro, white);
    drawOscilloscope(app);
    lessons::drawTextBlock(m, kInstrumentLead, white);
    lessons::drawTextBlock(m, kThermometerLead, white);
    drawPointerInstrument(app);
    drawThermometer(app);
    lessons::drawTextBlock(m, kAnalogSummary, white);
}

void drawDigitalHalf(shell::App& app) {
    gfx::Machine& m = app.m;
    m.drawText(22, 321, app.c.colWhite, 31, 0, "Digitale Wertedarstellung:");
    lessons::drawTextBlock(m, kDigitalIntro, app.c.colWhite);
    drawPcmExample(app, kLessonSine);
}

}  // namespace

shell::Screen enterLesson1(shell::App& app) {
    drawFrame(app);
    drawAnalogHalf(app);
    drawDigitalHalf(app);

    app.m.line(1, 464, 554, 478, app.c.colBackground, LineKind::FilledBox);
    shell::drawFooterCaption(app);
    app.menuKey = app.m.waitForKey();
    shell::resetKeyTraps(app.m);
    return shell::Screen::MainMenu;
}

}  // namespace lesson1

#include "lessons/lesson9/lesson9_frame.h"

#include "lessons/common/lesson_ui.h"
#include "shell/globals.h"

namespace lesson9 {

void drawLesson9Frame(shell::App& app) {
    gfx::Machine& m = app.m;
    const shell::ColourScheme& c = app.c;

    // No filled title bar on this screen: the diagrams need the height.
    m.line(0, 0, 639, 479, c.colWhite, gfx::LineKind::Box);
    m.line(0, 16, 639, 16, c.colWhite);
    m.line(0, 463, 639, 463, c.colWhite);
    m.line(1, 322, 639, 322, c.colWhite);

    m.drawText(3, 70, c.colBlue, 31, 1,
               "         >>>>>       Digitalisierung eines analogen Signals      <<<<< "_cp);
    m.drawText(311, 120, c.colLightBlue, 32, 1,
               "Spannungswerte der quantisierten und digitalisierten Samples in V"_cp);
    m.drawText(325, 5, c.colWhite, 35, 0, "Hinweise und Erklärungen:"_cp);
    m.line(5, 337, 130, 337, c.colWhite);
}

void drawLesson9Footer(shell::App& app) {
    gfx::Machine& m = app.m;
    const shell::ColourScheme& c = app.c;

    m.drawText(466, 555, c.colBlue, 31, 1, shell::footerVersionTag);

    m.drawText(466, 5, c.colX44, 31, 1, "Verändern:"_cp);
    m.drawText(466, 100, c.colX44, 31, 1, "Signalamplitude ="_cp);
    m.drawText(466, 270, c.colX44, 31, 1, "Signalfrequenz ="_cp);
    m.drawText(466, 440, c.colX44, 31, 1, "<┘ = zum Menü"_cp);
    lessons::drawKeyCap(m, 223, 466, lessons::kArrowUpGlyph, c.colX44);
    lessons::drawKeyCap(m, 241, 466, lessons::kArrowDownGlyph, c.colX44);
    lessons::drawKeyCap(m, 385, 466, lessons::kArrowLeftGlyph, c.colX44);
    lessons::drawKeyCap(m, 403, 466, lessons::kArrowRightGlyph, c.colX44);
    for (int x : {90, 260, 427, 545}) m.line(x, 463, x, 479, c.colWhite);
}

}  // namespace lesson9

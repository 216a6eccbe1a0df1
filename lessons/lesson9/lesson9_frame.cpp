/*
 * Draws the lesson's title, captions and key hints outside rows 17 to 310, the area
 * drawPcmDiagrams redraws after a key, so one call on entry, after clearScreen, is enough for them
 * to outlast changes of the signal.
 */
#include "lessons/lesson9/lesson9_frame.h"

#include "screens/footer.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"
#include "screens/screen_geometry.h"

namespace lesson9 {

void drawLesson9Frame(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;

    // No filled title bar on this screen: the diagrams need the height.
    screens::drawRuledFrame(m, c.colWhite, 322);

    // drawText takes the row before the column, unlike line: this is y 3, x 70.
    m.drawText(3, 70, c.colBlue, 31, 1,
               "         >>>>>       Digitalisierung eines analogen Signals      <<<<< "_cp);
    // Row 311 is the first below the redrawn area; any higher, the next redraw would cut into the
    // caption.
    m.drawText(311, 120, c.colLightBlue, 32, 1,
               "Spannungswerte der quantisierten und digitalisierten Samples in V"_cp);
    m.drawText(325, 5, c.colWhite, 35, 0, "Hinweise und Erklärungen:"_cp);
    m.line(5, 337, 130, 337, c.colWhite);
}

void drawLesson9Footer(screens::App& app) {
    using namespace screens::footer;
    screens::drawVersionTag(app);
    // The numbers are x positions: the arrows at 223 and 241 belong to the text from 100 and end
    // before the separator at 260, so they must move together.
    screens::drawFooter(app, {
                                 text(5, "Verändern:"_cp),
                                 text(100, "Signalamplitude ="_cp),
                                 text(270, "Signalfrequenz ="_cp),
                                 text(440, "<┘ = zum Menü"_cp),
                                 key(223, screens::glyph::kFont31ArrowUp),
                                 key(241, screens::glyph::kFont31ArrowDown),
                                 key(385, screens::glyph::kFont31ArrowLeft),
                                 key(403, screens::glyph::kFont31ArrowRight),
                                 separator(90),
                                 separator(260),
                                 separator(427),
                                 separator(545),
                             });
}

}  // namespace lesson9

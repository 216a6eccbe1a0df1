/*
 * Draws the parts of the lesson's screen that no key changes. enterLesson10 calls both functions
 * once, before its key loop, and each redraw by drawLineDiagrams clears only the rows from 17 to
 * kDiagramsBottom, so nothing drawn here may depend on the lesson's state.
 */
#include "lessons/lesson10/lesson10_frame.h"

#include "lessons/lesson10/line_diagrams.h"
#include "screens/footer.h"
#include "screens/glyphs.h"
#include "screens/lesson_frame.h"
#include "screens/screen_geometry.h"

namespace lesson10 {

void drawLesson10Frame(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    // kDiagramsBottom + 1 is 281, the first row below the box that drawLineDiagrams clears.
    screens::drawRuledFrame(m, c.colWhite, kDiagramsBottom + 1);
    m.drawText(3, 70, c.colBlue, 31, 1,
               "         >>>>>       Leitungscodes: Bits auf der Leitung      <<<<< "_cp);
}

void drawLesson10Footer(screens::App& app) {
    using namespace screens::footer;
    screens::drawVersionTag(app);
    // The x positions are set by hand: separator 85 stands between the texts at 5 and 92, so a
    // longer text means moving what follows it.
    screens::drawFooter(app, {
                                 text(5, "0 1 = Bits"_cp),
                                 text(92, "F3-F6 = Muster"_cp),
                                 key(208, screens::glyph::kFont31ArrowLeft),
                                 key(224, screens::glyph::kFont31ArrowRight),
                                 text(240, "= Bit"_cp),
                                 key(288, screens::glyph::kFont31ArrowUp),
                                 key(304, screens::glyph::kFont31ArrowDown),
                                 text(320, "= kippen"_cp),
                                 text(396, "Leertaste = Störung"_cp),
                                 separator(85),
                                 separator(200),
                                 separator(281),
                                 separator(389),
                                 separator(545),
                             });
}

}  // namespace lesson10

#include "lessons/lesson9/pcm_diagrams.h"

#include <string>

#include "lessons/lesson9/pcm_description.h"
#include "lessons/lesson9/pcm_diagram_parts.h"
#include "lessons/lesson9/resolution_panel.h"
#include "screens/screen_geometry.h"

namespace lesson9 {

void drawPcmDiagrams(screens::App& app, PcmLesson& s) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;

    s.amplitudeText = gfx::formatNumber("##.#", s.amplitude);
    s.frequencyText = gfx::formatNumber("##.#", 2.5f * s.frequency);

    // Everything above the value-row caption is drawn anew; the notes and
    // the footer stay. What does not change with the signal comes first,
    // kept from the last time for the same word length.
    s.frame.draw(m, 1, 17, screens::kLastX, 310, c.colBackground, {c, s.bits}, [&] {
        // The last point of the signal lies on the right edge of the frame;
        // restoring the edge keeps earlier curves from leaving their last
        // points behind.
        m.line(screens::kLastX, 17, screens::kLastX, 310, c.colWhite);
        drawPcmFrameBorders(m, c, s.bits);
        m.setColour(c.colDarkGray);
        drawPcmAxes(m, s.bits);
        drawPcmLabels(m, c, s.bits);
        drawPcmPulseGrid(m, c, s.bits);
    });
    if (s.showsResolution) drawQuantisedStaircase(m, c, s);
    drawPcmSignal(m, c, s);

    m.drawText(23, 460, c.colRed, 32, 1,
               "z.B. -> " + s.amplitudeText + "Vss / " + s.frequencyText + "kHz");
    if (s.showsResolution) drawResolutionPanel(app, s);
    m.noteScreen(gfx::ScreenNote::Description, describePcm(s));
}

}  // namespace lesson9

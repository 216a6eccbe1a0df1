// Lesson 8: function and signals of a digital transmission path. The left
// half shows the block diagram, the right half the signals at its points,
// redrawn whenever one of the six keys changes a parameter.
#include "lessons/lesson8/lesson8.h"

#include "lessons/lesson8/disturbed_line.h"
#include "lessons/lesson8/disturbed_path.h"
#include "lessons/lesson8/path_diagram.h"
#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_signals.h"
#include "screens/footer.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"

namespace lesson8 {

namespace {

constexpr int kTrappedKeys[] = {gfx::trap::F3,   gfx::trap::F4,    gfx::trap::F5,  gfx::trap::Up,
                                gfx::trap::Left, gfx::trap::Right, gfx::trap::Down};

void drawPathFooter(Lesson8& l) {
    namespace f = screens::footer;
    screens::drawFooter(l.app,
                        {
                            f::text(4, "Ändern: fsample <> F3/F4"_cp),
                            f::separator(177),
                            f::text(183, "fsignal <> ="),
                            f::key(262, screens::glyph::kFont31ArrowLeft),
                            f::key(278, screens::glyph::kFont31ArrowRight),
                            f::separator(295),
                            f::text(302, "Usignal <> ="),
                            f::key(386, screens::glyph::kFont31ArrowDown),
                            f::key(402, screens::glyph::kFont31ArrowUp),
                            f::separator(447),
                            f::text(451, "<┘ = zum Menü"_cp),
                            f::separator(551),
                        },
                        550, 60);
}

// With noise on the line: its keys in place of the way back to the menu,
// which any other key still takes.
void drawDisturbedFooter(Lesson8& l) {
    namespace f = screens::footer;
    screens::drawFooter(l.app,
                        {
                            f::text(4, "Ändern: fsample <> F3/F4"_cp),
                            f::separator(177),
                            f::text(183, "fsignal <> ="),
                            f::key(262, screens::glyph::kFont31ArrowLeft),
                            f::key(278, screens::glyph::kFont31ArrowRight),
                            f::separator(295),
                            f::text(302, "Usignal <> ="),
                            f::key(386, screens::glyph::kFont31ArrowDown),
                            f::key(402, screens::glyph::kFont31ArrowUp),
                            f::separator(419),
                            f::text(424, "Störung +/- F5"_cp),
                            f::separator(551),
                        },
                        550, 60);
}

void drawScreen(Lesson8& l) {
    gfx::Machine& m = l.m;
    m.clearScreen();
    m.keyTrapOff(gfx::trap::F1);
    m.keyTrapOff(gfx::trap::F2);
    for (int n : kTrappedKeys) m.keyTrapOn(n);
    screens::drawLessonFrame(
        l.app,
        {.title =
             ">>>>>         Funktionsablauf bei einem digitalen Übertragungsweg        <<<<< "_cp,
         .titleX = 15,
         .titleY = 1,
         .fillBars = true,
         .dividerX = 320});
    drawPathFooter(l);
    drawPathText(l);
    drawPathBlockDiagram(l);
}

void installHandlers(Lesson8& l, LineDisturbance& d) {
    PathParameters& p = l.p;
    l.m.onKey(gfx::trap::F5, [&d] { switchDisturbance(d); });
    l.m.onKey(gfx::trap::F3, [&p] { shortenSampleInterval(p); });
    l.m.onKey(gfx::trap::F4, [&p] { lengthenSampleInterval(p); });
    l.m.onKey(gfx::trap::Left, [&p] { lowerSignalFrequency(p); });
    l.m.onKey(gfx::trap::Right, [&p] { raiseSignalFrequency(p); });
    l.m.onKey(gfx::trap::Up, [&p] { raiseSignalAmplitude(p); });
    l.m.onKey(gfx::trap::Down, [&p] { lowerSignalAmplitude(p); });
}

}  // namespace

screens::Screen enterLesson8(screens::App& app) {
    Lesson8 l(app);
    drawScreen(l);
    l.p = PathParameters{};
    LineDisturbance disturbance;
    bool footerDisturbed = false;
    // The six keys change the signal, F5 switches the noise on the line on
    // and off, + and - set its amplitude; each redraws the right half. Any
    // other key starts the way out.
    screens::repeatWhileLessonKeys(
        app.m,
        [&] {
            if (disturbance.on != footerDisturbed) {
                footerDisturbed = disturbance.on;
                if (footerDisturbed)
                    drawDisturbedFooter(l);
                else
                    drawPathFooter(l);
            }
            if (disturbance.on)
                drawDisturbedPath(l, disturbance);
            else
                drawPathSignals(l);
            installHandlers(l, disturbance);
        },
        [&](std::string_view key) { return takeNoiseKey(disturbance, key); });
    app.m.setColour(l.c.colYellow);
    return screens::leaveLesson(app);
}

}  // namespace lesson8

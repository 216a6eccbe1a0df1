/*
 * Draws two static spectra one above the other: a white box with outlines, colour fills inside
 * them, then a dotted grid and a yellow mark at the sampling rate. The fills are bounded by white,
 * so the outlines must be closed before them, and the grid and the mark go on last. The frequency
 * labels between the boxes are drawn with the upper sketch and serve both.
 */
#include "lessons/lesson7/band_sketches.h"

namespace lesson7 {

namespace {

struct Point {
    int x, y;
};

void drawOutline(screens::App& app, std::initializer_list<std::pair<Point, Point>> lines) {
    for (const auto& [a, b] : lines) app.m.line(a.x, a.y, b.x, b.y, app.c.colWhite);
}

// The frequency grid every 10 kHz over a filled sketch, and the mark at fs.
void drawGridAndMark(screens::App& app, int top, int bottom, int fsX) {
    for (int x = 490; x <= 630; x += 10)
        app.m.line(x, top, x, bottom, app.c.colX17, gfx::LineKind::Plain, gfx::kDottedLine);
    // Drawn after the grid, because the mark at x 570 shares its column with a grid line.
    app.m.line(fsX, top, fsX, bottom, app.c.colYellow);
}

void drawOverlappingSpectrum(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    m.line(490, 398, 635, 423, c.colWhite, gfx::LineKind::Box);
    drawOutline(app, {
                         {{491, 403}, {532, 403}},
                         {{532, 403}, {536, 423}},  // the NF band and its edge
                         {{524, 423}, {528, 409}},
                         {{528, 409}, {570, 409}},  // uSB
                         {{570, 409}, {612, 409}},
                         {{612, 409}, {616, 423}},  // oSB
                         {{570, 409}, {570, 423}},
                     });
    m.paint(492, 405, c.colX19, c.colWhite);
    m.paint(550, 415, c.colX18, c.colWhite);
    m.paint(590, 415, c.colX20, c.colWhite);
    // At y 415 the sideband's slope is near x 526 and the NF edge near x 534, so the seed at 530
    // falls between them.
    m.paint(530, 415, c.colX21, c.colWhite);  // where the NF band and the uSB overlap
    drawGridAndMark(app, 398, 423, 570);

    m.drawText(410, 504, c.colWhite, 32, 0, "NF");
    m.drawText(413, 545, c.colWhite, 32, 0, "uSB");
    m.drawText(413, 585, c.colWhite, 32, 0, "oSB");
    struct Tick {
        int x;
        const char* text;
    };
    // From 10 kHz on a label starts 5 pixels left of its grid line: 20 kHz is at 490 + 2 * 20 =
    // 530, its text at 525.
    for (const Tick& t : {Tick{488, "0"}, Tick{505, "10"}, Tick{525, "20"}, Tick{545, "30"},
                          Tick{565, "40"}, Tick{585, "50"}, Tick{605, "60 kHz"}})
        m.drawText(425, t.x, c.colYellow, 32, 0, t.text);
    m.drawText(400, 567, c.colYellow, 32, 0, "fs");
}

void drawSeparateSpectrum(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    m.line(490, 434, 635, 459, c.colWhite, gfx::LineKind::Box);
    // The NF edge reaches the bottom at x 532 (21 kHz) and the lower sideband starts at 536 (23
    // kHz), so a gap remains and three fills are enough.
    drawOutline(app, {
                         {{491, 439}, {530, 439}},
                         {{530, 439}, {532, 459}},
                         {{536, 459}, {538, 445}},
                         {{538, 445}, {578, 445}},
                         {{578, 445}, {618, 445}},
                         {{618, 445}, {620, 459}},
                         {{578, 445}, {578, 459}},
                     });
    m.paint(492, 445, c.colX19, c.colWhite);
    m.paint(560, 450, c.colX18, c.colWhite);
    m.paint(590, 450, c.colX20, c.colWhite);
    drawGridAndMark(app, 434, 459, 578);
    m.drawText(437, 567, c.colYellow, 32, 0, "44,1kHz");
}

}  // namespace

void drawSpectrumSketches(screens::App& app) {
    drawOverlappingSpectrum(app);
    drawSeparateSpectrum(app);
}

}  // namespace lesson7

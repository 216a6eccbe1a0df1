#include "lessons/lesson1/analog_pictures.h"

#include <cmath>

#include "gfx/figure.h"
#include "screens/globals.h"

namespace lesson1 {

namespace {

using gfx::LineKind;
using screens::PI;

// The audio-like trace: from the previous level it jumps to a random
// height and on to another one, 2 pixels each.
void drawAudioTrace(screens::App& app) {
    gfx::Machine& m = app.m;
    int previous = 195;
    for (int x = 11; x <= 306; x += 3) {
        const int a = 200 - randomLevel(m);
        const int b = 200 - randomLevel(m);
        m.line(x, previous, x + 2, a, app.c.colGreen);
        m.line(x + 2, a, x + 4, b, app.c.colGreen);
        previous = b;
    }
}

// Two and a half periods of 120 pixels, 40 pixels high, starting upward.
void drawSineTrace(screens::App& app) {
    for (float t = 0; t <= 300; t += 0.25f)
        app.m.pset(10 + t, 165 - 40 * std::sin(screens::radians(t * 3)), app.c.colBlue);
}

// Five straight pieces of 60 pixels: up to 135, down to 195, up to 135.
void drawTriangleTrace(screens::App& app) {
    gfx::Machine& m = app.m;
    const int red = app.c.colRed;
    for (float t = 0; t <= 60; t += 0.25f) {
        m.pset(10 + t, 165 - t / 2, red);
        m.pset(70 + t, 135 + t / 2, red);
        m.pset(130 + t, 165 + t / 2, red);
        m.pset(190 + t, 195 - t / 2, red);
        m.pset(250 + t, 165 - t / 2, red);
    }
}

// The eleven scale ticks, each one move from the previous tick and a
// 7-pixel ray pointing away from the pivot.
constexpr const char* kScaleTicks[] = {
    "BM80,258",
    "NU7",
    "BD14BL54TA125NR7TA0",
    "BR108TA55NR7TA0",
    "BL99BU5TA120NR7TA0",
    "BR11BU4TA105NR7TA0",
    "BR11BU3TA100NR7TA0",
    "BR11BU2TA95NR7TA0",
    "BR24TA85NR7TA0",
    "BR11BD2TA80NR7TA0",
    "BR11BD3TA75NR7TA0",
    "BR11BD4TA60NR7TA0",
};

}  // namespace

int randomLevel(gfx::Machine& m) { return gfx::Coord(70 * m.random()); }

void drawOscilloscope(screens::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    m.line(10, 115, 310, 215, white, LineKind::Box);
    m.paint(12, 117, app.c.colBackground, white);
    m.line(10, 165, 310, 165, white);
    for (int y = 125; y <= 205; y += 10)
        m.line(11, y, 310, y, white, LineKind::Plain, gfx::kDottedLine);
    for (int x = 20; x <= 300; x += 10)
        m.line(x, 116, x, 215, white, LineKind::Plain, gfx::kDottedLine);
    drawAudioTrace(app);
    drawSineTrace(app);
    drawTriangleTrace(app);
}

void drawPointerInstrument(screens::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    m.line(10, 235, 150, 360, white, LineKind::Box);
    m.circle(80, 365, 110, white, PI / 3, 2 * PI / 3);

    m.draw(gfx::fig::colour(white));
    for (const char* tick : kScaleTicks) m.draw(tick);

    m.draw("BM80,345");
    m.draw("TA110R90");             // the needle
    m.draw("TA100NL8TA120NL8TA0");  // the barbs of its arrow head
    m.circle(80, 345, 2, white);
    m.circle(80, 345, 1, white);

    m.drawText(258, 15, white, 32, 0, "0");
    m.drawText(242, 78, white, 32, 0, "5");
    m.drawText(258, 138, white, 32, 0, "10");
}

void drawThermometer(screens::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    m.circle(230, 355, 6, white);  // the bulb; the pen starts at its centre
    m.draw("BL4BU4U100R8D100BL5BU3U92R2D93");
    for (int y = 255; y <= 345; y += 10)
        for (int x = 222; x <= 225; ++x) m.pset(x, y, white);

    m.circle(230, 355, 4, white);
    m.circle(230, 355, 2, app.c.colLightBlue);
    m.draw(gfx::fig::colour(app.c.colLightBlue));
    m.draw("L1U60R2D60L1U60");  // the liquid column, up to +20 degrees

    m.drawText(252, 198, white, 32, 0, "+60°"_cp);
    m.drawText(312, 210, white, 32, 0, "0°"_cp);
    m.drawText(342, 198, white, 32, 0, "-30°"_cp);
}

}  // namespace lesson1

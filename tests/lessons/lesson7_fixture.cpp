/*
 * Gets its findings from two sides of a headless run: the trace tells which texts were drawn
 * where, the surface which pixels remained. drawn() makes such a run for a single drawing
 * function, with the colours picked by scheme(). expectStairs() takes its positions from
 * staircase(), so it checks the drawing against that calculation and not the calculation itself.
 */
#include "tests/lessons/lesson7_fixture.h"

#include <gtest/gtest.h>

#include "gfx/numbers.h"
#include "lessons/lesson7/quantisation_diagram.h"
#include "shell/colour_schemes.h"
#include "shell/startup.h"

namespace lesson7 {

namespace {

int countTextAt(const gfx::Trace& trace, int x, int y, std::string_view text) {
    int n = 0;
    for (const gfx::TraceRecord& t : trace.records())
        if (t.op == "drawText" && t.x == x && t.y == y && t.text == text) ++n;
    return n;
}

}  // namespace

int samplingDiagramsDrawn(const gfx::Trace& trace) { return countTextAt(trace, 3, 163, "N"); }

int quantisationDiagramsDrawn(const gfx::Trace& trace) {
    return countTextAt(trace, 553, 138, "treppenförmiges"_cp);
}

// Later records overwrite earlier ones, so the last drawing remains; a part that was not drawn
// stays empty.
RateLine lastRateLine(const gfx::Trace& trace) {
    RateLine line;
    for (const gfx::TraceRecord& t : trace.records()) {
        if (t.op != "drawText" || t.y != 280 || t.font != 32) continue;
        if (t.x == 20) line.frequency = t.text;
        if (t.x == 190) line.spacing = t.text;
    }
    return line;
}

std::vector<int> pulseColumns(const gfx::Surface& s, int pulseColour) {
    std::vector<int> columns;
    for (int x = 13; x <= 313; ++x)
        if (s.at(x, 245) == pulseColour) columns.push_back(x);
    return columns;
}

// The end is included: a spacing of 100 gives 13, 113, 213 and 313. The spacing must be positive,
// or the loop does not end.
std::vector<int> expectedPulseColumns(int spacing) {
    std::vector<int> columns;
    for (int x = 13; x <= 313; x += spacing) columns.push_back(x);
    return columns;
}

int pointerEndX(const gfx::Surface& s, int pointerColour) {
    for (int x = 600; x >= 556; --x)
        if (s.at(x, 218) == pointerColour) return x;
    return -1;
}

void expectStairs(const gfx::Surface& s, int stepWidth, int colour) {
    for (const Stair& stair : staircase(static_cast<float>(stepWidth))) {
        const int x = gfx::Coord(stair.x);
        const int end = x + stepWidth;
        const int level = gfx::Coord(stair.level);
        // At width 10 the last stair starts at 630 and would end at 640, past the last column
        // checked, so its spike is skipped.
        if (end <= 639) {
            EXPECT_EQ(s.at(end, 265), colour) << "spike at x " << end;
        }
        // The labels of the curves lie from row 192 down.
        if (level < 190) {
            EXPECT_EQ(s.at(x + 1, level), colour) << "stair from x " << x;
        }
    }
}

screens::ColourScheme scheme(char key) {
    switch (key) {
        case 'c': return shell::kSchemeWhiteColour;
        case 'f': return shell::kSchemeBlackColour;
        case 's': return shell::kSchemeWhiteMono;
        case 'w': return shell::kSchemeBlackMono;
        case 'b': return shell::kSchemeWhiteDistinct;
        default: return shell::kSchemeFullColour;
    }
}

headless::ScriptResult drawn(char schemeKey, const std::function<void(screens::App&)>& draw) {
    return headless::runScript({}, {}, [&](gfx::Machine& m) {
        screens::App app(m);
        shell::startUp(app);
        // Must follow startUp(), so that the chosen scheme is the one in force when draw runs.
        app.c = scheme(schemeKey);
        m.setColour(app.c.colWhite, app.c.colBackground);
        draw(app);
        return 0;
    });
}

}  // namespace lesson7

// The staircase diagram of the right half: a sine signal, the staircase a
// D/A converter makes of it, the smoothed output after the low pass and,
// below, the jumps of the staircase as decaying noise spikes.
#pragma once

#include <vector>

#include "lessons/lesson7/settings.h"
#include "screens/app.h"

namespace lesson7 {

// One stair: it starts at x with the signal row `level` and ends with the
// jump to the row `next` at x + stepWidth.
struct Stair {
    float x;
    float level;
    float next;
};

// The signal row at time t (pixels from the left axis), 185 being the
// zero line; one period takes about 159 pixels.
float quantisationSignalRow(float t);

// The stairs for a stair width: one every stepWidth pixels up to t = 160.
std::vector<Stair> staircase(float stepWidth);

// Clears and draws the diagram for settings.stepWidth.
void drawQuantisationDiagram(screens::App& app, const Settings& settings);

// The key actions of up and down: one pixel wider or narrower within the
// bounds. The diagram is redrawn by the caller.
void widenStepWidth(Settings& settings);
void narrowStepWidth(Settings& settings);

}  // namespace lesson7

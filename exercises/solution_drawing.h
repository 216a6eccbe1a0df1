// Draws a worked solution: its heading, then its lines from the top down,
// all texts in one font, long ones wrapped.
#pragma once

#include "exercises/worked_solution.h"
#include "screens/app.h"

namespace exercises {

// From (x, y) down to `bottom` at most: a solution taller than that goes
// on in a second column in the right half. Returns the y below the last
// line (of the taller column).
int drawWorkedSolution(screens::App& app, int x, int y, const WorkedSolution& solution,
                       int bottom = 462);

}  // namespace exercises

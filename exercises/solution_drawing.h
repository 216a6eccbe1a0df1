// Draws a worked solution: its heading, then its lines from the top down.
#pragma once

#include "exercises/worked_solution.h"
#include "screens/app.h"

namespace exercises {

// From (x, y); returns the y below the last line.
int drawWorkedSolution(screens::App& app, int x, int y, const WorkedSolution& solution);

}  // namespace exercises

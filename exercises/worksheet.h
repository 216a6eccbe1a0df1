// A round on paper: the worksheet of a kind, level, round number and count
// (the same tasks as the round of that number on the screen), laid out on
// A4 pages, followed by its answer key on pages of its own. Every page
// has a line for the pupil's name, the round number and "Seite k von n".
// The pictures are the screens' own, drawn by the program at paper's
// scale; any host writes the document as it can (gfx/platform.h).
#pragma once

#include "exercises/task.h"
#include "gfx/print_document.h"

namespace exercises {

struct WorksheetRequest {
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    int roundNumber = 0;
    int count = 10;
};

gfx::PrintDocument makeWorksheet(const WorksheetRequest& request);

// How big a screen pixel of a picture is on the sheet at most (mm): the
// pictures' small digits stay readable on paper.
inline constexpr double kLargestPicturePixel = 0.34;

}  // namespace exercises

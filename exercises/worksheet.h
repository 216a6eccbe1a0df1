// A round on paper: the worksheet of a kind, level, round number and count
// (the same tasks as the round of that number on the screen), laid out on
// A4 pages, followed by its answer key on pages of its own, or either part
// alone. Each part counts its pages among itself ("Seite k von n"), so the
// pupils' sheets are complete without the key. A task page has a line for
// the pupil's name; a key page says instead that it is not to be handed out.
// The pictures are the screens' own, drawn by the program at paper's
// scale; any host writes the document as it can (gfx/platform.h).
#pragma once

#include <string_view>

#include "exercises/task.h"
#include "gfx/print_document.h"

namespace exercises {

// Which parts of the worksheet a document holds.
enum class SheetParts {
    TasksAndKey,  // the tasks, then the answer key on pages of its own
    Tasks,
    Key,
};

struct WorksheetRequest {
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    int roundNumber = 0;
    int count = 10;
    SheetParts parts = SheetParts::TasksAndKey;
};

// What stands at the top left of every answer key page.
inline constexpr std::string_view kKeyPageMark = "Lösungen – nicht austeilen";

gfx::PrintDocument makeWorksheet(const WorksheetRequest& request);

// How big a screen pixel of a picture is on the sheet at most (mm): the
// pictures' small digits stay readable on paper.
inline constexpr double kLargestPicturePixel = 0.34;

}  // namespace exercises

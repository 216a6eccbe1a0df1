// Looking into a headless run of lesson 3: the texts it drew, the cells it
// printed and the pulse signals on its surface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/trace.h"
#include "platform/headless/script.h"
#include "screens/app.h"
#include "tests/support/trace_query.h"

namespace lesson3_test {

// Lesson 3 run after start-up with the keys given. `next` is the screen
// the lesson handed over to, empty if it was still running when the keys
// were used up.
struct LessonRun {
    headless::ScriptResult result;
    std::optional<screens::Screen> next;
    const gfx::Trace& trace() const { return result.trace; }
    const gfx::Surface& surface() const { return result.surface; }
};
LessonRun runLesson3(const std::vector<std::string>& tokens);

using testing_support::lastDrawnAt;
using testing_support::lastPrintedAt;
using testing_support::timesDrawn;

// The text drawn last at (x, y), "<nothing>" if none.
std::string textAt(const gfx::Trace& trace, int x, int y);

// The text row of the number lines of both halves.
inline constexpr int kNumberRow = 16;

// The text printed last from column col of the number row, "<nothing>" if
// none.
std::string cellAt(const gfx::Trace& trace, int col);

// The colour slots as the lesson drew them: the headings of the left half
// are drawn in colRed (decimal) and colBlue (hexadecimal).
int redOf(const gfx::Trace& trace);
int blueOf(const gfx::Trace& trace);

// Records after the last scripted key.
std::vector<gfx::TraceRecord> afterLastKey(const gfx::Trace& trace);

// The eight bits of the two nibble signals whose base line starts at
// (startX, 430), read from the surface: per bit "1" for a high level at
// y = 390, "0" for a low one at y = 430, "?" for neither or both.
std::string signalBits(const gfx::Surface& surface, int startX);

// The colour index of colWhite in the run: the frame's corner pixel.
int whiteOf(const gfx::Surface& surface);

}  // namespace lesson3_test

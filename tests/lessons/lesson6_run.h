// Looking into a headless run of lesson 6: the texts it drew, the prompts
// it printed and the frames on its surface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/trace.h"
#include "platform/headless/script.h"
#include "screens/app.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace lesson6 {

// Lesson 6 run after start-up with the keys given. `next` is the screen
// the lesson handed over to, empty if it was still running when the keys
// were used up.
struct LessonRun {
    headless::ScriptResult result;
    std::optional<screens::Screen> next;
    const gfx::Trace& trace() const { return result.trace; }
    const gfx::Surface& surface() const { return result.surface; }
};
LessonRun runLesson6(const std::vector<std::string>& tokens);
// The same in another colour scheme.
LessonRun runLesson6In(const screens::ColourScheme& scheme, const std::vector<std::string>& tokens);

using testing_support::lastDrawnAt;
using testing_support::timesDrawn;

// The text drawn last at (x, y), "<nothing>" if none.
std::string textAt(const gfx::Trace& trace, int x, int y);

// The one-character texts drawn last at x, x + 10, ... on row y, up to the
// first place where nothing was drawn.
std::string digitRow(const gfx::Trace& trace, int x, int y);

// How often the number mode asked for a number (its "?" prompt).
int promptsAsked(const gfx::Trace& trace);

// The levels of the twelve cells of a frame drawn from frameX (the
// resting line, the ten bits, the resting line), in colLightBlue of the
// start-up scheme.
std::string frameLevels(const gfx::Surface& surface, int frameX);

}  // namespace lesson6

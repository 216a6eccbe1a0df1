// What the lesson-7 tests read off a run: texts of the trace and pixels of
// the surface, in the colours of the start-up scheme.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/surface.h"
#include "platform/headless/script.h"
#include "screens/app.h"
#include "tests/support/trace_query.h"

namespace lesson7 {

inline constexpr std::string_view kOverviewFooterText = "Ändern: Tastpulsabstand links = F3"_cp;
inline constexpr std::string_view kSamplingFooterText = "Tastpulsabstand links <>";
inline constexpr std::string_view kQuantisationFooterText = "Tastpulsabstand rechts <>";
using testing_support::kLessonCaption;

// Colour indices of the start-up scheme (white background, coloured).
inline constexpr int kLightBlue = 9;
inline constexpr int kMagenta = 5;
inline constexpr int kWhite = 8;

inline int countText(const gfx::Trace& t, std::string_view text) {
    return testing_support::timesDrawn(t, text);
}
inline int countText(const headless::ScriptResult& r, std::string_view text) {
    return countText(r.trace, text);
}

// Every drawing of a diagram writes its labels once.
int samplingDiagramsDrawn(const gfx::Trace& t);
int quantisationDiagramsDrawn(const gfx::Trace& t);
inline int samplingDiagramsDrawn(const headless::ScriptResult& r) {
    return samplingDiagramsDrawn(r.trace);
}
inline int quantisationDiagramsDrawn(const headless::ScriptResult& r) {
    return quantisationDiagramsDrawn(r.trace);
}

struct RateLine {
    std::string frequency;
    std::string spacing;

    bool operator==(const RateLine&) const = default;
};
inline void PrintTo(const RateLine& line, std::ostream* out) {
    *out << '"' << cp437::toUtf8(line.frequency) << "\", \"" << cp437::toUtf8(line.spacing) << '"';
}
RateLine lastRateLine(const gfx::Trace& t);
inline RateLine lastRateLine(const headless::ScriptResult& r) { return lastRateLine(r.trace); }

// The columns of the PAM diagram that hold a sampling pulse: every pulse
// starts on the zero line.
std::vector<int> pulseColumns(const gfx::Surface& s, int pulseColour = kLightBlue);
std::vector<int> expectedPulseColumns(int spacing);

// Where the pointer to the green curve ends (its rightmost pixel in row 218).
int pointerEndX(const gfx::Surface& s, int pointerColour = kWhite);

// Checks the staircase of this stair width on the surface: the spike of
// every jump on the noise zero line, and the stairs above the labels.
void expectStairs(const gfx::Surface& s, int stepWidth, int colour = kMagenta);

// Colour schemes by their selection key: c (white background, coloured, the
// start-up scheme), f (black, coloured), s (white background, black only),
// w (black, white only); RETURN (full colours) for any other key.
screens::ColourScheme scheme(char key);

// Runs `draw` on a started headless machine in the given scheme, without
// keys, and returns the screen it leaves.
headless::ScriptResult drawn(char schemeKey, const std::function<void(screens::App&)>& draw);

}  // namespace lesson7

/*
 * Prints the control enums and structs as readable text through one shared lookup; the struct
 * operators chain the enum ones. Each name list has to follow the declaration order of its enum,
 * because the numeric value is the index.
 */
#include <ostream>

#include "lessons/lesson7/controls.h"

namespace lesson7 {

namespace {

template <class Enum, std::size_t n>
std::ostream& named(std::ostream& out, Enum value, const char* const (&names)[n]) {
    const auto i = static_cast<std::size_t>(value);
    // The length n is deduced from the braced list. A value past its end prints as a number, such
    // as "value 9"; a negative one turns into a huge std::size_t and ends up there too.
    return i < n ? out << names[i] : out << "value " << i;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Mode mode) {
    return named(out, mode, {"Overview", "Sampling", "Quantisation", "Leaving", "MainMenu"});
}

std::ostream& operator<<(std::ostream& out, CursorKeys keys) {
    return named(out, keys, {"None", "Spacing", "StepWidth"});
}

std::ostream& operator<<(std::ostream& out, Key key) {
    return named(out, key, {"F3", "F4", "Left", "Right", "Up", "Down", "Return", "Other"});
}

std::ostream& operator<<(std::ostream& out, Action action) {
    return named(out, action,
                 {"SelectSamplingMode", "SelectQuantisationMode", "NarrowSampleSpacing",
                  "WidenSampleSpacing", "WidenStepWidth", "NarrowStepWidth", "ShowOverviewFooter",
                  "ShowCaption", "ReturnToMenu"});
}

std::ostream& operator<<(std::ostream& out, Diagram diagram) {
    return named(out, diagram, {"None", "Sampling", "Quantisation"});
}

std::ostream& operator<<(std::ostream& out, ControlState state) {
    return out << state.mode << " with cursor keys " << state.cursorKeys;
}

// F3 in the overview prints "to Sampling with cursor keys Spacing, SelectSamplingMode, redraw
// Sampling".
std::ostream& operator<<(std::ostream& out, const Transition& t) {
    return out << "to " << t.to << ", " << t.action << ", redraw " << t.redraw;
}

}  // namespace lesson7

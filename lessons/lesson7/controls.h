// Which keys each state of lesson 7 traps and where each key leads. Kept
// free of drawing so that the rules can be checked one by one; the screen
// code switches the traps and performs the actions this table names.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace lesson7 {

enum class Mode {
    Overview,      // overview footer, both diagrams at rest
    Sampling,      // F3: the cursor keys <- -> change the pulse spacing
    Quantisation,  // F4: the cursor keys up/down change the stair width
    Leaving,       // the caption is shown; the next key returns to the menu
    MainMenu,      // the lesson has ended
};

// The pair of cursor keys whose traps are on. A mode's pair stays trapped
// after RETURN has gone back to the overview, until the other mode's
// function key switches it off.
enum class CursorKeys { None, Spacing, StepWidth };

struct ControlState {
    Mode mode = Mode::Overview;
    CursorKeys cursorKeys = CursorKeys::None;

    bool operator==(const ControlState&) const = default;
};

enum class Key { F3, F4, Left, Right, Up, Down, Return, Other };

enum class Action {
    SelectSamplingMode,
    SelectQuantisationMode,
    NarrowSampleSpacing,
    WidenSampleSpacing,
    WidenStepWidth,
    NarrowStepWidth,
    ShowOverviewFooter,
    ShowCaption,
    ReturnToMenu,
};

// The diagram that has to be drawn again once a key has been accepted.
enum class Diagram { None, Sampling, Quantisation };

struct Transition {
    ControlState to;
    Action action;
    Diagram redraw;

    bool operator==(const Transition&) const = default;
};

// True if the key's trap is on in this state: its press runs a handler
// instead of reaching the keyboard buffer.
bool isTrapped(ControlState state, Key key);

// What a press of the key does in this state, trapped or read.
Transition transition(ControlState state, Key key);

// The trap number of a trappable key, 0 for RETURN and the other keys.
int trapNumberOf(Key key);

// The string readKey returns for the key (empty for Other), and back.
std::string keyStringOf(Key key);
Key keyOf(std::string_view keyString);

// The names of the states, keys and outcomes as written here
// (control_names.cpp), for logs and failed comparisons.
std::ostream& operator<<(std::ostream& out, Mode mode);
std::ostream& operator<<(std::ostream& out, CursorKeys keys);
std::ostream& operator<<(std::ostream& out, Key key);
std::ostream& operator<<(std::ostream& out, Action action);
std::ostream& operator<<(std::ostream& out, Diagram diagram);
std::ostream& operator<<(std::ostream& out, ControlState state);
std::ostream& operator<<(std::ostream& out, const Transition& t);

// The keys whose traps this lesson switches.
inline constexpr Key kTrappableKeys[] = {Key::F3,    Key::F4, Key::Left,
                                         Key::Right, Key::Up, Key::Down};

}  // namespace lesson7

/*
 * Decides from a state and a key alone what happens next, and converts keys to and from their
 * strings and trap numbers. transition asks isTrapped first, so the traps that are switched on and
 * the effects of the keys follow the same rule. Nothing is stored or drawn here: the caller keeps
 * the returned state, performs the action and sets the traps again.
 */
#include "lessons/lesson7/controls.h"

#include "gfx/machine.h"

namespace lesson7 {

namespace {

bool inLesson(Mode mode) {
    return mode == Mode::Overview || mode == Mode::Sampling || mode == Mode::Quantisation;
}

}  // namespace

// The cursor keys depend on state.cursorKeys and not on the mode, which is how a pair stays active
// in the overview. A key added here also needs a case in transition, a number in trapNumberOf and
// a place in kTrappableKeys.
bool isTrapped(ControlState state, Key key) {
    if (!inLesson(state.mode)) return false;
    switch (key) {
        case Key::F3:
        case Key::F4: return true;
        case Key::Left:
        case Key::Right: return state.cursorKeys == CursorKeys::Spacing;
        case Key::Up:
        case Key::Down: return state.cursorKeys == CursorKeys::StepWidth;
        case Key::Return:
        case Key::Other: return false;
    }
    return false;
}

Transition transition(ControlState state, Key key) {
    // Has to come first: RETURN in Leaving would otherwise meet the rule for RETURN below and go
    // back to the overview.
    if (state.mode == Mode::Leaving || state.mode == Mode::MainMenu)
        return {{Mode::MainMenu, CursorKeys::None}, Action::ReturnToMenu, Diagram::None};

    if (isTrapped(state, key)) {
        const bool sampling = state.mode == Mode::Sampling;
        const bool quantisation = state.mode == Mode::Quantisation;
        switch (key) {
            case Key::F3:
                return {{Mode::Sampling, CursorKeys::Spacing},
                        Action::SelectSamplingMode,
                        Diagram::Sampling};
            case Key::F4:
                return {{Mode::Quantisation, CursorKeys::StepWidth},
                        Action::SelectQuantisationMode,
                        Diagram::Quantisation};
            case Key::Left:
                // In the overview the rate line follows, the diagram waits
                // for the next F3.
                return {state, Action::NarrowSampleSpacing,
                        sampling ? Diagram::Sampling : Diagram::None};
            case Key::Right:
                return {state, Action::WidenSampleSpacing,
                        sampling ? Diagram::Sampling : Diagram::None};
            // As with the other pair, the width changes in the overview too, but the diagram is
            // redrawn only in its own mode.
            case Key::Up:
                return {state, Action::WidenStepWidth,
                        quantisation ? Diagram::Quantisation : Diagram::None};
            case Key::Down:
                return {state, Action::NarrowStepWidth,
                        quantisation ? Diagram::Quantisation : Diagram::None};
            default: break;
        }
    }

    // Keeps the cursor keys: from Sampling, RETURN gives Overview with Spacing. Left then still
    // narrows the spacing, while Up is not trapped and leaves the lesson. In the overview itself
    // RETURN falls through and leaves as well.
    if (key == Key::Return && state.mode != Mode::Overview)
        return {{Mode::Overview, state.cursorKeys}, Action::ShowOverviewFooter, Diagram::None};

    // Every other key leaves. No trap stays on while the caption waits for
    // its key, so that key, whichever it is, returns to the menu.
    return {{Mode::Leaving, CursorKeys::None}, Action::ShowCaption, Diagram::None};
}

std::string keyStringOf(Key key) {
    switch (key) {
        case Key::F3: return gfx::key::function(3);
        case Key::F4: return gfx::key::function(4);
        case Key::Left: return gfx::key::Left;
        case Key::Right: return gfx::key::Right;
        case Key::Up: return gfx::key::Up;
        case Key::Down: return gfx::key::Down;
        case Key::Return: return gfx::key::Return;
        case Key::Other: return {};
    }
    return {};
}

int trapNumberOf(Key key) {
    switch (key) {
        case Key::F3: return gfx::trap::F3;
        case Key::F4: return gfx::trap::F4;
        case Key::Left: return gfx::trap::Left;
        case Key::Right: return gfx::trap::Right;
        case Key::Up: return gfx::trap::Up;
        case Key::Down: return gfx::trap::Down;
        case Key::Return:
        case Key::Other: return 0;
    }
    return 0;
}

Key keyOf(std::string_view keyString) {
    constexpr Key named[] = {Key::F3, Key::F4,   Key::Left,  Key::Right,
                             Key::Up, Key::Down, Key::Return};
    // Compares with the strings of keyStringOf, so both directions stay in step. Other is not in
    // the list, being the result when nothing matches.
    for (Key key : named)
        if (keyString == keyStringOf(key)) return key;
    return Key::Other;
}

}  // namespace lesson7

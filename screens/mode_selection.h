// The selection footer's key loop and the protocol of the interactive
// modes that lessons 4 and 5 share.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "screens/app.h"

namespace screens {

// readKeyBlinking with the footer's prompt: y 466, font 31, colX44, the
// box from x to eraseRight cleared before each glyph.
std::string blinkingFooterKey(App& app, int x, int eraseRight);

// The selection loop of the lesson footers: blinkingFooterKey at x 59.
std::string selectionKey(App& app);

// A mode of the selection footer and the key that starts it.
struct ModeChoice {
    std::string_view key;
    std::function<void()> run;
};

// The selection of lessons 4 and 5: draws the selection footer, waits for
// a key (selectionKey) and runs the mode it chooses, over and over. Any
// other key leaves the lesson (leaveLesson).
Screen runSelection(App& app, const std::function<void()>& drawSelectionFooter,
                    std::initializer_list<ModeChoice> modes);

// The two cursor keys of a mode and what they do.
struct ModeKeys {
    int firstTrap;
    std::function<void()> first;
    int secondTrap;
    std::function<void()> second;
    // Runs before every wait, after the handler of the previous key (the
    // negation mode redraws its panel here).
    std::function<void()> eachPass;
};

// Runs a mode whose footer is drawn (and whose traps are on): installs the
// handlers, waits for a key, and goes on while the keys are the mode's
// cursor keys. Any other key ends the mode and is consumed (modeKey);
// the traps are reset. Returns the key that ended it.
std::string runMode(App& app, const ModeKeys& keys);

}  // namespace screens

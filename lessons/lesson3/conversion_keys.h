// What both conversions of lesson 3 share: how a mode ends, and the wait
// while a result is shown, in which ← and → step the number.
#pragma once

#include <functional>

#include "screens/app.h"

namespace lesson3 {

enum class ModeEnd {
    PromptLoop,  // back to the choice of the conversion; the result stays
    MainMenu,    // straight to the main menu
};

// Switches trapping of ← and → off, so that neither steps a number while
// one is being typed.
void stopStepping(gfx::Machine& m);

// Shows a result and the continue hint, traps ← and → with the two step
// actions and waits for a key; after a step it shows the result again.
// Returns once another key was pressed: it has been read and the lesson
// footer is back.
void showWhileStepping(screens::App& app, const std::function<void()>& showResult,
                       const std::function<void()>& stepDown, const std::function<void()>& stepUp);

}  // namespace lesson3

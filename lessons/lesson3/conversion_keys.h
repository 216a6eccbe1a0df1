// What both conversions of lesson 3 share: how a mode ends, and the wait
// while a result is shown, in which ← and → step the number.
#pragma once

#include <functional>

#include "shell/app.h"

namespace lesson3 {

enum class ModeEnd {
    PromptLoop,  // back to the choice of the conversion; the result stays
    MainMenu,    // straight to the main menu
};

// Switches trapping of ← and → off, so that neither steps a number while
// one is being typed.
void stopStepping(gfx::Machine& m);

// Shows the continue hint, traps ← and → with the two actions and waits
// for a key. True: an arrow key stepped the number and the result must be
// redrawn. False: another key was pressed; it has been read and the lesson
// footer is back.
bool awaitStepOrContinue(shell::App& app, std::function<void()> stepDown,
                         std::function<void()> stepUp);

}  // namespace lesson3

// What lives for the whole run besides the machine: the colour scheme in
// force and the last key of the menu. Every screen gets it by reference.
#pragma once

#include <string>

#include "gfx/machine.h"
#include "screens/colour_scheme.h"

namespace shell {

// The screens between which control is transferred. Every screen function
// returns the screen to run next.
enum class Screen {
    MainMenu,
    Lesson1,
    Lesson2,
    Lesson3,
    Lesson4,
    Lesson5,
    Lesson7,
    Lesson8,
    Lesson9,
    ColourSelection,
    ExitConfirmation,
    End,
};

struct App {
    explicit App(gfx::Machine& machine) : m(machine) {}

    gfx::Machine& m;
    ColourScheme c;
    std::string menuKey;  // the key last read by the menu and several lessons
};

}  // namespace shell

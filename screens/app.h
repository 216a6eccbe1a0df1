// What lives for the whole run besides the machine: the colour scheme in
// force, the table of screens and the pupil's name for the exercises'
// results. Every screen gets it by reference.
#pragma once

#include <span>

#include "gfx/machine.h"
#include "screens/colour_scheme.h"
#include "screens/screen.h"
#include "screens/screen_row.h"

namespace screens {

struct App {
    explicit App(gfx::Machine& machine, std::span<const ScreenRow> screenTable = {})
        : m(machine), screens(screenTable) {}

    gfx::Machine& m;
    ColourScheme c;
    std::span<const ScreenRow> screens;  // what the main menu can open
    std::string pupilName;               // typed on the exercise menu; lasts for the run
    // A teacher's start preset can close the lessons for the whole run (the
    // main menu then leads to the exercises) and make every round a test.
    bool lessonsHidden = false;
    bool testsOnly = false;
};

}  // namespace screens

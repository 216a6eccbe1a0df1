// The one table of screens: every screen the program can run, with its
// name and its key in the main menu.
#pragma once

#include <span>

#include "screens/screen_row.h"

namespace program {

std::span<const screens::ScreenRow> screenTable();

// The exercises' row, which a preset opens.
inline constexpr screens::Screen exercisesScreen{"exercises"};

}  // namespace program

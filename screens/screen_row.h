// A row of the screen table: a screen, the key of the main menu that opens
// it and the function that runs it. The table itself is app/screen_table.cpp,
// the one place that knows the shell and the lessons; the App hands it to the
// main menu.
#pragma once

#include <span>

#include "screens/screen.h"

namespace screens {

struct App;

struct ScreenRow {
    Screen id;
    // The menu key: a digit, 'f' for a letter key, 0 for a screen that no
    // key of the menu opens.
    char menuKey = 0;
    Screen (*run)(App& app) = nullptr;
};

// The row of `id`, or null.
const ScreenRow* rowOf(std::span<const ScreenRow> table, Screen id);

// The row that menu key `key` opens, or null.
const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, char key);

}  // namespace screens

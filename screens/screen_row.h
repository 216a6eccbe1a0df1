// A row of the screen table: a screen, the function that runs it and what
// the main menu shows for it (its entry and the keys that open it). The
// table itself is app/screen_table.cpp, the one place that knows the shell
// and the lessons; the App hands it to the main menu.
#pragma once

#include <span>
#include <string_view>

#include "screens/menu_entry.h"
#include "screens/screen.h"

namespace screens {

struct App;

struct ScreenRow {
    Screen id;
    Screen (*run)(App& app) = nullptr;
    // No lines and no keys for a screen that the menu does not open.
    MenuEntry menu = {};
};

// The row of `id`, or null.
const ScreenRow* rowOf(std::span<const ScreenRow> table, Screen id);

// The row whose menu entry one-character key `key` chooses, or null.
const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, std::string_view key);

}  // namespace screens

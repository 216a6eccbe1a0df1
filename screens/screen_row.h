// A row of the screen table: a screen, the function that runs it and what
// the main menu shows for it (its entry and the keys that open it). The
// table itself is app/screen_table.cpp, the one place that knows the shell
// and the lessons; the App hands it to the main menu.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/menu_entry.h"
#include "screens/screen.h"

namespace screens {

struct App;

struct ScreenRow {
    Screen id;
    Screen (*run)(App& app) = nullptr;
    // No lines and no keys for a screen that the menu does not open.
    MenuEntry menu = {};
    // The menu that shows the entry and reads its keys. Leaving a screen of
    // another menu for the main menu leads back to that menu instead.
    Screen onMenu = Screen::MainMenu;
};

// The row of `id`, or null.
const ScreenRow* rowOf(std::span<const ScreenRow> table, Screen id);

// The row of `menu` whose entry the one-character key `key` chooses, or null.
const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, std::string_view key,
                              Screen menu = Screen::MainMenu);

// Each way to open `row` from the main menu, as its keys in the order typed:
// one way per key of the row's own entry, reached through the first key of
// each menu above it ({"u", "U"} for the exercises, {"w1"} for a lesson on
// the menu that "w" opens). None for a row no menu opens.
std::vector<std::string> keysFromMainMenu(std::span<const ScreenRow> table, const ScreenRow& row);

}  // namespace screens

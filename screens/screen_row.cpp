#include "screens/screen_row.h"

#include <algorithm>

namespace screens {

// std::find_if rather than the ranges algorithms, which the browser build's
// C++ library does not have yet.
const ScreenRow* rowOf(std::span<const ScreenRow> table, Screen id) {
    const auto row =
        std::find_if(table.begin(), table.end(), [id](const ScreenRow& r) { return r.id == id; });
    return row == table.end() ? nullptr : &*row;
}

const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, std::string_view key, Screen menu) {
    const auto row = std::find_if(table.begin(), table.end(), [key, menu](const ScreenRow& r) {
        return r.onMenu == menu && r.menu.chosenBy(key);
    });
    return row == table.end() ? nullptr : &*row;
}

std::vector<std::string> keysFromMainMenu(std::span<const ScreenRow> table, const ScreenRow& row) {
    std::string above;
    // A menu row's own menu is never itself or below it; the bound keeps a
    // faulty table from looping.
    for (const ScreenRow* menu = rowOf(table, row.onMenu);
         menu && menu->id != Screen::MainMenu && above.size() < table.size();
         menu = rowOf(table, menu->onMenu)) {
        if (menu->menu.keys.empty()) return {};
        above.insert(above.begin(), menu->menu.keys.front());
    }
    if (row.onMenu != Screen::MainMenu && above.empty()) return {};
    std::vector<std::string> ways;
    for (char key : row.menu.keys) ways.push_back(above + key);
    return ways;
}

}  // namespace screens

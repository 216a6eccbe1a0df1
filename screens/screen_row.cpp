#include "screens/screen_row.h"

#include <algorithm>

namespace screens {

const ScreenRow* rowOf(std::span<const ScreenRow> table, Screen id) {
    const auto row = std::ranges::find(table, id, &ScreenRow::id);
    return row == table.end() ? nullptr : &*row;
}

const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, char key) {
    if (key == 0) return nullptr;
    const auto row = std::ranges::find(table, key, &ScreenRow::menuKey);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace screens

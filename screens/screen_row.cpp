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

const ScreenRow* rowOfMenuKey(std::span<const ScreenRow> table, std::string_view key) {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [key](const ScreenRow& r) { return r.menu.chosenBy(key); });
    return row == table.end() ? nullptr : &*row;
}

}  // namespace screens

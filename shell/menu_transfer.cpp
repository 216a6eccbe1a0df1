#include "gfx/numbers.h"
#include "shell/main_menu.h"

namespace shell {

namespace {

std::optional<screens::Screen> screenOfMenuKey(std::span<const screens::ScreenRow> table,
                                               char key) {
    if (const screens::ScreenRow* row = screens::rowOfMenuKey(table, key)) return row->id;
    return std::nullopt;
}

}  // namespace

std::optional<screens::Screen> menuTransfer(std::span<const screens::ScreenRow> table,
                                            std::string_view key) {
    // The letters come first: "f" has the number value 0 as well.
    if (key == "f" || key == "F") return screenOfMenuKey(table, 'f');
    if (key == "\r") return screenOfMenuKey(table, '0');
    const float value = gfx::parseNumber(key);
    for (int n = 1; n < 10; ++n)
        if (value == static_cast<float>(n))
            return screenOfMenuKey(table, static_cast<char>('0' + n));
    return screenOfMenuKey(table, '0');
}

}  // namespace shell

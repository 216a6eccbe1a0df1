/*
 * Picks the screen that follows a menu key; a row owning the key comes first.
 */
#include "shell/main_menu.h"

namespace shell {

std::optional<screens::Screen> menuTransfer(std::span<const screens::ScreenRow> table,
                                            std::string_view key) {
    if (const screens::ScreenRow* row = screens::rowOfMenuKey(table, key)) return row->id;
    // Other keys lead to the exit question, provided the table has that screen.
    if (screens::rowOf(table, screens::Screen::ExitConfirmation))
        return screens::Screen::ExitConfirmation;
    return std::nullopt;
}

}  // namespace shell

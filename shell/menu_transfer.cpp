#include <array>

#include "gfx/numbers.h"
#include "shell/main_menu.h"

namespace shell {

namespace {

// Index: the key value. Topic 6 has no screen of its own yet.
constexpr std::array<std::optional<Screen>, 10> kScreenOfKeyValue{
    Screen::ExitConfirmation, Screen::Lesson1, Screen::Lesson2, Screen::Lesson3, Screen::Lesson4,
    Screen::Lesson5,          std::nullopt,    Screen::Lesson7, Screen::Lesson8, Screen::Lesson9,
};

}  // namespace

std::optional<Screen> menuTransfer(std::string_view key) {
    // The letters come first: "f" has the number value 0 as well.
    if (key == "f" || key == "F") return Screen::ColourSelection;
    if (key == "\r") return Screen::ExitConfirmation;
    const float value = gfx::parseNumber(key);
    for (std::size_t n = 1; n < kScreenOfKeyValue.size(); ++n)
        if (value == static_cast<float>(n)) return kScreenOfKeyValue[n];
    return kScreenOfKeyValue[0];
}

}  // namespace shell

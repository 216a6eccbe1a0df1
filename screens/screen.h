// The id of a screen: the name by which the screen table, the tests' lists
// and the gallery's file names know it. Every screen function returns the
// id of the screen to run next.
#pragma once

#include <iosfwd>
#include <string_view>

namespace screens {

struct Screen {
    std::string_view name;

    // Written out rather than a defaulted <=>: the browser build's C++
    // library has no three-way comparison of string views.
    constexpr bool operator==(const Screen&) const = default;
    constexpr bool operator<(const Screen& other) const { return name < other.name; }

    // The shell's screens, to which the others return. A lesson's id is the
    // name in its row of the screen table (app/screen_table.cpp).
    static const Screen MainMenu;
    static const Screen ColourSelection;
    static const Screen ExitConfirmation;
    // The menu of the topics beyond the main menu's lessons.
    static const Screen FurtherTopics;
    // Not a screen: ends the program.
    static const Screen End;
};

inline constexpr Screen Screen::MainMenu{"main-menu"};
inline constexpr Screen Screen::ColourSelection{"colour-selection"};
inline constexpr Screen Screen::ExitConfirmation{"exit-confirmation"};
inline constexpr Screen Screen::FurtherTopics{"further-topics"};
inline constexpr Screen Screen::End{"end"};

std::ostream& operator<<(std::ostream& out, Screen screen);  // its name

}  // namespace screens

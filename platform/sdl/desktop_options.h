// The command line of the desktop program. Nothing of it is kept between
// starts: every start opens the window as its options say.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sdl {

inline constexpr int kMaxScale = 8;

struct DesktopOptions {
    bool fullScreen = false;
    int scale = 0;  // 0: the largest whole number whose window fits the desktop
    int pictureScale = 1;
    std::filesystem::path pictureFolder;  // empty: the user's pictures folder
    std::string scheme;                   // --scheme as given, empty without it
    bool blinkingStopped = false;         // --no-blink: the prompts stand still (F9 switches)
    // The random generator's seed; without one the program takes the clock,
    // so that each start draws other round numbers for the exercises.
    std::optional<uint32_t> seed;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    DesktopOptions options;
    std::string error;  // Refuse: what was wrong, in one line
};

CommandLine parseCommandLine(int argc, char** argv);

}  // namespace sdl

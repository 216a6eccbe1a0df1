// The command line of the desktop program. Nothing of it is kept between
// starts: every start opens the window as its options say.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/command_line.h"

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
    std::string error;               // Refuse: what was wrong, in one line
    std::vector<std::string> given;  // the names of the options given
};

// The desktop program's own rows, which write into `into`.
cli::Table desktopOptions(CommandLine& into);

// Reads the command line (argv[0] is the program's name) against the
// desktop's rows and `more` (the exercise preset's).
CommandLine parseCommandLine(int argc, char** argv, const cli::Table& more = {});

}  // namespace sdl

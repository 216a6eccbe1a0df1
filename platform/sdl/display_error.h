// Raised when the desktop program cannot open its window.
#pragma once

#include <stdexcept>

namespace sdl {

// No window could be opened; what() names the cause in one line.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace sdl

// Messages for the terminal that name what the user gave (an argument, a
// file name, a line of a settings file).
#pragma once

#include <string>
#include <string_view>

namespace program {

// The text with its control characters written as escapes (\n, \t, \x1b),
// so that a message stays on its one line and cannot steer the terminal.
// Everything else, UTF-8 included, is left as it is.
std::string printable(std::string_view text);

}  // namespace program

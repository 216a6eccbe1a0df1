// Messages for people that name what the user gave (an argument, a file
// name, a line of a settings file): on the terminal and in the window
// title.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with its control characters written as escapes (\n, \t, \x1b),
// and so are the bytes of broken UTF-8, so that a message stays on its one
// line and cannot steer the terminal. Everything else, UTF-8 included, is
// left as it is.
std::string printable(std::string_view text);

// The text in single quotes, cut after its first 80 characters with "…"
// where it is longer, so that a long line read somewhere does not make a
// message of pages.
std::string quoted(std::string_view text);

}  // namespace platform

// The seed of the machine's random generator from the command line
// (--seed N), shared by the desktop program and the runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A whole number 0 ... 4294967295 in decimal digits; nothing otherwise.
std::optional<uint32_t> parseRandomSeed(std::string_view text);

}  // namespace platform

// Key presses from typed text, as the machine's keyboard expects them: the
// characters in code page 437. Every backend whose keyboard delivers text
// (SDL's text input, a browser's key events) hands it over through this.
#pragma once

#include <string_view>
#include <vector>

#include "gfx/platform.h"

namespace platform {

// The characters of `utf8` that code page 437 can show; others (an emoji,
// a euro sign) and control characters are left out.
std::vector<gfx::KeyPress> keysOfText(std::string_view utf8);

}  // namespace platform

// Rows of text that the lesson panels draw again and again.
#pragma once

#include <initializer_list>
#include <string_view>

#include "gfx/machine.h"

namespace screens {

// One-character texts (digits of a worked example), one every `step`
// pixels from x0, spacing 0.
void drawCharacterRow(gfx::Machine& m, int x0, int y, std::string_view characters, int colour,
                      int font = 35, int step = 10);

}  // namespace screens

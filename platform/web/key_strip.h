// The keys of the page's on-screen key strip, for touch devices without a
// keyboard: the keys the screen shows (its pointer areas), or, while the
// program reads a typed line, the characters that line takes, BACKSPACE,
// RETURN and ESC where ESC takes the line back.
// Plain C++, so that the native tests check it.
#pragma once

#include <string>
#include <vector>

#include "gfx/platform.h"

namespace gfx {
class PointerAreas;
}

namespace web {

struct StripKey {
    std::string label;  // UTF-8, as the key's button shows it
    gfx::KeyPress key;

    bool operator==(const StripKey& other) const {
        return label == other.label && key.extended == other.key.extended &&
               key.code == other.key.code;
    }
};

// The strip for what the screen offers now: each key once, in the order
// the screen shows them; RETURN on a screen that shows none (it waits for
// any key).
std::vector<StripKey> stripKeysOf(const gfx::PointerAreas* areas, const gfx::LineKeys& line);

// The strip as the page reads it: one key a line, its label, a tab and its
// code (the character, or 0x100 + scan code).
std::string stripText(const std::vector<StripKey>& keys);

}  // namespace web

// The keys that a text on the screen names ("Zahl codieren = F4",
// "<┘ = zum Menü", "=   9"), and the pointer areas that make those texts
// places to click or tap.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/machine.h"

namespace screens {

struct NamedKey {
    std::size_t at = 0;      // where the name starts in the text
    std::size_t length = 0;  // how many bytes it takes
    std::string key;         // the key as readKey returns it

    bool operator==(const NamedKey&) const = default;
};

// The key names of a code page 437 text, in order: "<┘" and RETURN, ESC,
// BS, F1 to F12, "Leertaste", "beliebige Taste" (RETURN), a single letter
// or digit after "=" ("= a", "=   9") and one before it ("a = Anzahl").
// Words that merely contain such a name name nothing, nor does a range
// ("= 0 ... 9").
std::vector<NamedKey> keysNamedIn(std::string_view text);

// Registers the keys that `text`, drawn at x in `font` and `spacing`,
// names: a text naming one key is one area over its whole width, a text
// naming several has an area over each name. The areas reach from `top` to
// `bottom`.
void addKeyAreas(gfx::Machine& m, int x, int top, int bottom, int font, int spacing,
                 std::string_view text);

// A line of a menu: from `left` to the end of its key label (drawn at
// labelX), a place for the first key the label names.
void addEntryArea(gfx::Machine& m, int left, int top, int bottom, int labelX, int font, int spacing,
                  std::string_view label);

}  // namespace screens

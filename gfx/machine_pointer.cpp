// Pointer areas: clicks and taps on what the screen shows as a key.
#include "gfx/machine.h"

namespace gfx {

void Machine::addPointerArea(int x1, int y1, int x2, int y2, KeyPress key) {
    areas_.add(x1, y1, x2, y2, key);
}

// A one-character string is a plain key; a NUL followed by a scan code is an extended one, so NUL
// and 72 register the Up arrow. Strings of other forms register nothing. The view must carry its
// length, since one built from a bare C string ends at the NUL.
void Machine::addPointerArea(int x1, int y1, int x2, int y2, std::string_view key) {
    if (key.size() == 1) {
        addPointerArea(x1, y1, x2, y2, KeyPress{false, static_cast<unsigned char>(key[0])});
    } else if (key.size() == 2 && key[0] == '\0') {
        addPointerArea(x1, y1, x2, y2, KeyPress{true, static_cast<unsigned char>(key[1])});
    }
}

bool Machine::pointerPressed(int x, int y) {
    const std::optional<KeyPress> key = areas_.keyAt(x, y);
    if (!key) return false;
    keyPressed(*key);
    return true;
}

bool Machine::scriptedPointerPressed(int x, int y, std::string token) {
    // Recorded before the lookup, so the trace also shows a scripted click that hits no area and
    // returns false.
    record({.op = "key", .text = std::move(token)});
    return pointerPressed(x, y);
}

}  // namespace gfx

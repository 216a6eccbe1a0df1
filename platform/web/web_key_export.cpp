// The key mapping, called by the page's keydown handler. The handler must
// know at once whether the program uses a key, so that it can keep the
// browser's own action (help on F1, reload on F5, scrolling on the arrows
// and SPACE) from happening; so the mapping runs while the event is handled,
// also while the program is suspended in a wait.
#include <emscripten/emscripten.h>

#include <string_view>

#include "platform/web/web_keys.h"

namespace {
char keyValue[32];  // the event's key value in UTF-8, written by the page
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* digitransKeyBuffer() { return keyValue; }

EMSCRIPTEN_KEEPALIVE int digitransKeyCapacity() { return static_cast<int>(sizeof keyValue); }

// The key press of the keydown whose key value fills `length` bytes of the
// buffer: the character, or 0x100 + scan code; -1 when the program has no
// use for the key, -2 for the full-screen toggle. 0x200 is added for a key
// whose browser action stays.
EMSCRIPTEN_KEEPALIVE int digitransKeyOfKeyDown(int length, unsigned modifiers) {
    if (length < 0 || length > static_cast<int>(sizeof keyValue)) return -1;
    const std::string_view key(keyValue, static_cast<std::size_t>(length));
    if (web::isFullScreenToggle(key, modifiers)) return -2;
    const auto press = web::keyOfKeyDown(key, modifiers);
    if (!press) return -1;
    return (web::browserKeepsAction(key) ? 0x200 : 0) | (press->extended ? 0x100 : 0) | press->code;
}

}  // extern "C"

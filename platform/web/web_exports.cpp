// What the page's script asks of the program itself, so that the page does
// as the desktop does: how a key maps, where the screen sits in the window,
// what a saved picture is called, which keys the screen offers.
//
// The keydown handler must know at once whether the program uses a key, so
// that it can keep the browser's own action (help on F1, reload on F5,
// scrolling on the arrows and SPACE) from happening. These functions are
// therefore called while the program is suspended in a wait; none of them
// waits or touches the program's state.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "platform/common/picture_name.h"
#include "platform/common/viewport.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_platform.h"

namespace {
char keyValue[32];  // the event's key value in UTF-8, written by the page
int viewportRect[4];
std::string pictureName;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* digitransKeyBuffer() { return keyValue; }

EMSCRIPTEN_KEEPALIVE int digitransKeyCapacity() { return static_cast<int>(sizeof keyValue); }

// The key press of the keydown whose key value fills `length` bytes of the
// buffer: the character, or 0x100 + scan code; -1 when the program has no
// use for the key, -2 for the full-screen toggle, -3 for the picture key.
// 0x200 is added for a key whose browser action stays.
EMSCRIPTEN_KEEPALIVE int digitransKeyOfKeyDown(int length, unsigned modifiers) {
    if (length < 0 || length > static_cast<int>(sizeof keyValue)) return -1;
    const std::string_view key(keyValue, static_cast<std::size_t>(length));
    if (web::isFullScreenToggle(key, modifiers)) return -2;
    if (web::isPictureKey(key, modifiers)) return -3;
    const auto press = web::keyOfKeyDown(key, modifiers);
    if (!press) return -1;
    return (web::browserKeepsAction(key) ? 0x200 : 0) | (press->extended ? 0x100 : 0) | press->code;
}

// Gives the screen a room of the given size (device pixels): the canvas is
// painted again at that size. Returns x, y, width and height of the screen
// in it, as four ints.
EMSCRIPTEN_KEEPALIVE int* digitransSetRoom(int width, int height) {
    web::WebPlatform* platform = web::WebPlatform::running();
    const platform::Rect r =
        platform ? platform->setRoom(width, height) : platform::viewOf(width, height).rect;
    viewportRect[0] = r.x;
    viewportRect[1] = r.y;
    viewportRect[2] = r.w;
    viewportRect[3] = r.h;
    return viewportRect;
}

// 1 when the device pixel (x, y) of the canvas is a place to click for a
// key, else 0.
EMSCRIPTEN_KEEPALIVE int digitransPointerAreaAt(int x, int y) {
    const web::WebPlatform* platform = web::WebPlatform::running();
    return platform && platform->pointerAreaAt(x, y) ? 1 : 0;
}

// The places to click or tap of the screen as it is, for the page's test:
// one a line, "x1 y1 x2 y2 code" in surface pixels (the code as the strip's).
EMSCRIPTEN_KEEPALIVE const char* digitransPointerAreaList() {
    web::WebPlatform* platform = web::WebPlatform::running();
    return platform ? platform->pointerAreaList().c_str() : "";
}

// The keys of the strip for the screen as it is: one a line, label, tab,
// key code (platform/web/key_strip.h).
EMSCRIPTEN_KEEPALIVE const char* digitransStripKeys() {
    web::WebPlatform* platform = web::WebPlatform::running();
    return platform ? platform->stripKeys().c_str() : "";
}

// The file name of the `number`-th picture saved in this second, in the
// browser's local time.
EMSCRIPTEN_KEEPALIVE const char* digitransPictureName(int number) {
    pictureName = platform::pictureFileName(platform::localTimeNow(), number);
    return pictureName.c_str();
}

}  // extern "C"

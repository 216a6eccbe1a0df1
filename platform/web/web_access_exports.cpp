// What the page's text version asks of the program (platform/web/page/
// screen_text.js): the screen as text and whether its blinking stands.
// Called while the program waits, like the other exports (web_exports.cpp);
// none of them waits or changes the program's state.
#include <emscripten/emscripten.h>

#include "platform/web/web_platform.h"

extern "C" {

// The screen's text document (screens/screen_text.h), UTF-8.
EMSCRIPTEN_KEEPALIVE const char* digitransScreenText() {
    web::WebPlatform* platform = web::WebPlatform::running();
    return platform ? platform->screenText().c_str() : "";
}

// 1 while F9 (or the page's option) has stopped the blinking, else 0.
EMSCRIPTEN_KEEPALIVE int digitransBlinkingStopped() {
    const web::WebPlatform* platform = web::WebPlatform::running();
    return platform && platform->blinkingStopped() ? 1 : 0;
}

}  // extern "C"

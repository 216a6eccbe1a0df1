// Every call goes to the page's host object, which page.js installs as
// Module.digitransHost before the program starts.
#include "platform/web/web_host.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, webPutImage, (const uint32_t* rgba, int x, int y, int w, int h), {
    Module.digitransHost.putImage(HEAPU8.buffer, rgba, x, y, w, h);
});

EM_JS(int, webNextKey, (), {
    return Module.digitransHost.nextKey();
});

EM_ASYNC_JS(void, webWaitForKey, (double seconds), {
    await Module.digitransHost.waitForKey(seconds);
});

EM_ASYNC_JS(void, webYield, (), {
    await Module.digitransHost.yieldToBrowser();
});

EM_JS(int, webKeyRequested, (int willWait), {
    return Module.digitransHost.keyRequested(willWait !== 0) ? 1 : 0;
});

EM_JS(void, webScreenShown, (), {
    Module.digitransHost.screenShown();
});

EM_JS(void, webTone, (int hz, double seconds), {
    Module.digitransHost.tone(hz, seconds);
});

EM_JS(void, webResultShown, (const char* json), {
    Module.digitransHost.resultShown(UTF8ToString(json));
});

// The name as UTF-8 in memory the program frees.
EM_JS(char*, webLearnerName, (), {
    const name = Module.digitransHost.learnerName();
    const size = lengthBytesUTF8(name) + 1;
    const copy = _malloc(size);
    stringToUTF8(name, copy, size);
    return copy;
});

// The fragment as UTF-8 in memory the program frees, percent escapes left
// as they are: the preset's names and values are plain ASCII.
EM_JS(char*, webAddressFragment, (), {
    const fragment = location.hash.replace(/^#/, '');
    const size = lengthBytesUTF8(fragment) + 1;
    const copy = _malloc(size);
    stringToUTF8(fragment, copy, size);
    return copy;
});

EM_JS(void, webProgramEnded, (int status), {
    Module.digitransHost.programEnded(status);
});
// clang-format on

namespace web::host {

void putImage(const uint32_t* rgba, gfx::FrameRect area) {
    webPutImage(rgba, area.x, area.y, area.w, area.h);
}

bool nextKey(gfx::KeyPress& press) {
    const int code = webNextKey();
    if (code < 0) return false;
    press.extended = (code & 0x100) != 0;
    press.code = static_cast<unsigned char>(code & 0xFF);
    return true;
}

void waitForKey(double seconds) { webWaitForKey(seconds); }

void yieldToBrowser() { webYield(); }

bool keyRequested(bool willWait) { return webKeyRequested(willWait ? 1 : 0) != 0; }

void screenShown() { webScreenShown(); }

void tone(int hz, double seconds) { webTone(hz, seconds); }

void resultShown(const std::string& json) { webResultShown(json.c_str()); }

std::string learnerName() {
    char* name = webLearnerName();
    std::string copy = name ? name : "";
    std::free(name);
    return copy;
}

std::string addressFragment() {
    char* fragment = webAddressFragment();
    std::string copy = fragment ? fragment : "";
    std::free(fragment);
    // The page's own test runs mark the address so; that is no preset.
    if (copy == "test" || copy == "test-inflate") return {};
    return copy;
}

void programEnded(int status) { webProgramEnded(status); }

}  // namespace web::host

// Every call goes to the page's host object, which page.js installs as
// Module.digitransHost before the program starts.
#include "platform/web/web_host.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string_view>

// clang-format off
EM_JS(void, webPutFrame, (const uint32_t* rgba, int x, int y, int w, int h), {
    Module.digitransHost.putFrame(HEAPU8.buffer, rgba, x, y, w, h);
});

EM_JS(void, webPutView, (const uint32_t* rgba, int width, int x, int y, int w, int h), {
    Module.digitransHost.putView(HEAPU8.buffer, rgba, width, x, y, w, h);
});

EM_JS(int, webNextInput, (), {
    return Module.digitransHost.nextInput();
});

EM_JS(void, webKeysChanged, (), {
    Module.digitransHost.keysChanged();
});

EM_JS(void, webScreenTextChanged, (), {
    Module.digitransHost.screenTextChanged();
});

EM_JS(int, webMotionReduced, (), {
    return Module.digitransHost.motionReduced() ? 1 : 0;
});

EM_JS(void, webRequestRoom, (), {
    Module.digitransHost.layOut();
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

// The fragment as UTF-8 in memory the program frees, its percent escapes
// decoded as browsers write them (%2D, %C3%A4); one that is no escape of
// UTF-8 leaves the fragment as it stands, for the note to quote.
EM_JS(char*, webAddressFragment, (), {
    let fragment = location.hash.replace(/^#/, "");
    try {
        fragment = decodeURIComponent(fragment);
    } catch (e) {
    }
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

void putFrame(const uint32_t* rgba, gfx::FrameRect area) {
    webPutFrame(rgba, area.x, area.y, area.w, area.h);
}

void putView(const uint32_t* rgba, int width, platform::Rect area) {
    webPutView(rgba, width, area.x, area.y, area.w, area.h);
}

// A key press is its code (0x100 + scan code for keys without a
// character); a pointer press is 0x40000000 + x * 0x4000 + y.
bool nextInput(Input& input) {
    const int code = webNextInput();
    if (code < 0) return false;
    input.isPointer = (code & 0x40000000) != 0;
    if (input.isPointer) {
        input.x = code >> 14 & 0x3FFF;
        input.y = code & 0x3FFF;
        return true;
    }
    input.key.extended = (code & 0x100) != 0;
    input.key.code = static_cast<unsigned char>(code & 0xFF);
    return true;
}

void keysChanged() { webKeysChanged(); }

void screenTextChanged() { webScreenTextChanged(); }

bool motionReduced() { return webMotionReduced() != 0; }

void requestRoom() { webRequestRoom(); }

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
    // The page's own test runs mark the address so, a preset may follow.
    for (const std::string_view mark : {"test-inflate", "test"}) {
        if (copy == mark) return {};
        if (copy.starts_with(std::string(mark) + "&")) return copy.substr(mark.size() + 1);
    }
    return copy;
}

void programEnded(int status) { webProgramEnded(status); }

}  // namespace web::host

/*
 * Turns UTF-8 text into key presses, one character at a time.
 */
#include "platform/common/text_keys.h"

#include "gfx/cp437.h"

namespace platform {

std::vector<gfx::KeyPress> keysOfText(std::string_view utf8) {
    std::vector<gfx::KeyPress> keys;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The decoder has to advance i, as nothing else moves the loop on.
        const int code = cp437::fromUnicode(cp437::decodeUtf8(utf8, i));
        if (code >= 32 && code != 127) keys.push_back({false, static_cast<unsigned char>(code)});
    }
    return keys;
}

}  // namespace platform

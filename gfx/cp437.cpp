/*
 * Converts text at run time between UTF-8 and code page 437, one character at a time through the
 * header's table.
 */
#include "gfx/cp437.h"

namespace cp437 {

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int code = fromUnicode(decodeUtf8(utf8, i));
        // A malformed sequence decodes to U+FFFD, which has no code, so it becomes '?' too.
        out.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const char32_t cp = kToUnicode[static_cast<unsigned char>(ch)];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes always suffice, as the table's code points stay below U+10000: 0x2592
            // gives E2 96 92.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace cp437

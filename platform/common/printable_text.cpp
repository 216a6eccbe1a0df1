#include "platform/common/printable_text.h"

#include <cstdio>

#include "gfx/cp437.h"

namespace platform {

namespace {

void escapeByte(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        default: {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        }
    }
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                escapeByte(out, byte);
            } else {
                out.push_back(text[i]);
            }
            ++i;
            continue;
        }
        // A character of more bytes stays whole; a byte that starts none
        // (broken or overlong UTF-8) and the C1 controls become escapes.
        std::size_t next = i;
        const char32_t cp = cp437::decodeUtf8(text, next);
        const bool broken = cp == 0xFFFD && text.substr(i, next - i) != "\xEF\xBF\xBD";
        if (broken || (cp >= 0x80 && cp < 0xA0)) {
            for (const std::size_t end = broken ? i + 1 : next; i < end; ++i)
                escapeByte(out, static_cast<unsigned char>(text[i]));
            continue;
        }
        out.append(text.substr(i, next - i));
        i = next;
    }
    return out;
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kMost = 80;
    std::size_t end = 0;
    // Characters as printable() shows them: a byte that starts no character
    // is one of its own (an escape), so that the quote stays short.
    for (std::size_t characters = 0; end < text.size() && characters < kMost; ++characters) {
        std::size_t next = end;
        const char32_t cp = cp437::decodeUtf8(text, next);
        const bool broken = cp == 0xFFFD && text.substr(end, next - end) != "\xEF\xBF\xBD";
        end = next > end && !broken ? next : end + 1;
    }
    return "'" + std::string(text.substr(0, end)) + (end < text.size() ? "…" : "") + "'";
}

}  // namespace platform

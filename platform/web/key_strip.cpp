#include "platform/web/key_strip.h"

#include <algorithm>

#include "gfx/pointer_areas.h"

namespace web {

namespace {

std::string labelOf(gfx::KeyPress key) {
    if (key.extended) {
        switch (key.code) {
            case gfx::scan::Up: return "↑";
            case gfx::scan::Down: return "↓";
            case gfx::scan::Left: return "←";
            case gfx::scan::Right: return "→";
            case gfx::scan::F11: return "F11";
            case gfx::scan::F12: return "F12";
            default:
                if (key.code >= gfx::scan::F1 && key.code < gfx::scan::F1 + 10)
                    return "F" + std::to_string(key.code - gfx::scan::F1 + 1);
                return "?";
        }
    }
    switch (key.code) {
        case '\r': return "↵";
        case 27: return "ESC";
        case 8: return "⌫";
        case ' ': return "Leertaste";
        case '-': return "−";
        default: return std::string(1, static_cast<char>(key.code));
    }
}

StripKey stripKey(gfx::KeyPress key) { return {labelOf(key), key}; }

}  // namespace

std::vector<StripKey> stripKeysOf(const gfx::PointerAreas* areas, const gfx::LineKeys& line) {
    std::vector<StripKey> keys;
    if (line.reading) {
        // Letters of a name come from the system's keyboard (the page's
        // text field); a button names only ASCII.
        for (const char c : line.characters)
            if (static_cast<unsigned char>(c) >= ' ' && static_cast<unsigned char>(c) < 128)
                keys.push_back(stripKey({false, static_cast<unsigned char>(c)}));
        keys.push_back(stripKey({false, '\b'}));
        keys.push_back(stripKey({false, '\r'}));
        if (line.escapeCancels) keys.push_back(stripKey({false, 27}));
        return keys;
    }
    for (const gfx::PointerArea& area :
         areas ? areas->all() : std::span<const gfx::PointerArea>{}) {
        const StripKey k = stripKey(area.key);
        // Only keys a button can name: the areas' characters are ASCII.
        if (!area.key.extended && area.key.code >= 128) continue;
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
    // A screen that shows no key waits for any key ("Weiter mit beliebiger
    // Taste", the caption at a lesson's end): RETURN is one.
    if (keys.empty()) keys.push_back(stripKey({false, '\r'}));
    return keys;
}

std::string stripText(const std::vector<StripKey>& keys) {
    std::string text;
    for (const StripKey& k : keys) {
        // The flag lies above the byte-sized code, so character 71 ("G") stays 71 while scan code
        // 71 becomes 327.
        const int code = (k.key.extended ? 0x100 : 0) | k.key.code;
        text += k.label + "\t" + std::to_string(code) + "\n";
    }
    return text;
}

}  // namespace web

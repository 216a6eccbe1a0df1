#include "platform/web/web_keys.h"

#include <array>

#include "platform/common/text_keys.h"

namespace web {

namespace {

constexpr gfx::KeyPress character(unsigned char code) { return {false, code}; }
constexpr gfx::KeyPress extended(unsigned char scanCode) { return {true, scanCode}; }

struct NamedKey {
    std::string_view name;  // the keydown event's key value
    gfx::KeyPress press;
};

// The keys without a character of their own. The keypad's keys report these
// names too while Num Lock is off, and Enter for its own RETURN key.
constexpr std::array kNamedKeys{
    NamedKey{.name = "Enter", .press = character(13)},
    NamedKey{.name = "Escape", .press = character(27)},
    NamedKey{.name = "Backspace", .press = character(8)},
    NamedKey{.name = "Tab", .press = character(9)},
    NamedKey{.name = "F1", .press = extended(gfx::scan::F1)},
    NamedKey{.name = "F2", .press = extended(gfx::scan::F1 + 1)},
    NamedKey{.name = "F3", .press = extended(gfx::scan::F1 + 2)},
    NamedKey{.name = "F4", .press = extended(gfx::scan::F1 + 3)},
    NamedKey{.name = "F5", .press = extended(gfx::scan::F1 + 4)},
    NamedKey{.name = "F6", .press = extended(gfx::scan::F1 + 5)},
    NamedKey{.name = "F7", .press = extended(gfx::scan::F1 + 6)},
    NamedKey{.name = "F8", .press = extended(gfx::scan::F1 + 7)},
    NamedKey{.name = "F9", .press = extended(gfx::scan::F1 + 8)},
    NamedKey{.name = "F10", .press = extended(gfx::scan::F1 + 9)},
    NamedKey{.name = "F11", .press = extended(gfx::scan::F11)},
    NamedKey{.name = "F12", .press = extended(gfx::scan::F12)},
    NamedKey{.name = "ArrowUp", .press = extended(gfx::scan::Up)},
    NamedKey{.name = "ArrowLeft", .press = extended(gfx::scan::Left)},
    NamedKey{.name = "ArrowRight", .press = extended(gfx::scan::Right)},
    NamedKey{.name = "ArrowDown", .press = extended(gfx::scan::Down)},
    // The navigation block, which the program does not use but which a PC
    // keyboard reports the same way as the cursor keys.
    NamedKey{.name = "Home", .press = extended(71)},
    NamedKey{.name = "PageUp", .press = extended(73)},
    NamedKey{.name = "End", .press = extended(79)},
    NamedKey{.name = "PageDown", .press = extended(81)},
    NamedKey{.name = "Insert", .press = extended(82)},
    NamedKey{.name = "Delete", .press = extended(83)},
};

bool leftToBrowser(unsigned modifiers) {
    const bool shortcut = (modifiers & (modifier::Ctrl | modifier::Meta)) != 0;
    // AltGr arrives as Ctrl+Alt on some systems; it types characters.
    return shortcut && !(modifiers & modifier::AltGraph);
}

// A character key's value is the character typed, as text input would
// deliver it on the desktop.
std::optional<gfx::KeyPress> typedCharacter(std::string_view key) {
    const auto keys = platform::keysOfText(key);
    if (keys.size() != 1) return std::nullopt;
    return keys.front();
}

}  // namespace

std::optional<gfx::KeyPress> keyOfKeyDown(std::string_view key, unsigned modifiers) {
    if (leftToBrowser(modifiers)) return std::nullopt;
    for (const NamedKey& named : kNamedKeys)
        if (named.name == key) return named.press;
    return typedCharacter(key);
}

bool browserKeepsAction(std::string_view key) { return key == "F11" || key == "F12"; }

bool isFullScreenToggle(std::string_view key, unsigned modifiers) {
    return key == "Enter" && (modifiers & modifier::Alt) && !(modifiers & modifier::AltGraph);
}

bool isPictureKey(std::string_view key, unsigned modifiers) {
    if (key == "PrintScreen") return true;
    const bool ctrl =
        (modifiers & modifier::Ctrl) && !(modifiers & (modifier::Alt | modifier::AltGraph));
    return ctrl && (key == "s" || key == "S");
}

}  // namespace web

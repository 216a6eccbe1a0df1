// What the main menu shows for one of its topics and the keys that choose
// it. A row of the screen table carries one for the screen it opens; the
// menu draws the entries in table order and reads the keys from them.
#pragma once

#include <string_view>

namespace screens {

// One line of an entry: cell-free text in a font of the kit, placed by its
// top-left corner in pixels.
struct MenuLine {
    int x = 0;
    int y = 0;
    int font = 31;
    std::string_view text;
};

struct MenuEntry {
    // An entry has at most this many lines; unused ones have no text.
    static constexpr int kMaxLines = 3;
    // Where the key labels stand: this column, on the entry's last line.
    static constexpr int kKeyLabelX = 470;
    static constexpr int kKeyLabelFont = 31;

    MenuLine lines[kMaxLines] = {};
    // Drawn at kKeyLabelX on the y of the last line, e.g. "=   1".
    std::string_view keyLabel;
    // The keys that choose the entry, each one character as the keyboard
    // hands it over ("\r" for RETURN); empty for an entry no key chooses.
    std::string_view keys;

    // The lines that carry text, and the last of them (null if none).
    int lineCount() const;
    const MenuLine* lastLine() const;
    // Whether the one-character key `key` chooses this entry.
    bool chosenBy(std::string_view key) const;
};

}  // namespace screens

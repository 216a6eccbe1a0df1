/*
 * Answers questions about an entry's lines and keys; counting stops at the first line without
 * text.
 */
#include "screens/menu_entry.h"

namespace screens {

int MenuEntry::lineCount() const {
    int n = 0;
    while (n < kMaxLines && !lines[n].text.empty()) ++n;
    return n;
}

const MenuLine* MenuEntry::lastLine() const {
    const int n = lineCount();
    return n == 0 ? nullptr : &lines[n - 1];
}

bool MenuEntry::chosenBy(std::string_view key) const {
    // The size test must come first, as front() needs a non-empty key.
    return key.size() == 1 && keys.find(key.front()) != std::string_view::npos;
}

}  // namespace screens

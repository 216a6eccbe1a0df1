// The footer bar of the lesson screens: key hints in colX44, separators in
// colWhite and cursor-key symbols, described as a list of items.
#pragma once

#include <initializer_list>
#include <string_view>

#include "screens/app.h"

namespace screens {

struct FooterItem {
    enum class Kind { Text, Separator, Key };
    Kind kind;
    int x;
    std::string_view text{};
    std::string_view arrow{};  // a glyph::kFont31Arrow glyph
};

namespace footer {
inline FooterItem text(int x, std::string_view s) { return {FooterItem::Kind::Text, x, s}; }
inline FooterItem separator(int x) { return {FooterItem::Kind::Separator, x}; }
inline FooterItem key(int x, std::string_view arrow) {
    return {FooterItem::Kind::Key, x, {}, arrow};
}
}  // namespace footer

// Fills (fillLeft, 464)-(fillRight, 478) with colBackground, then draws the items
// in order: texts at y 466 in font 31, colX44, spacing 1; separators from
// y 463 to 479 in colWhite; key symbols (drawKeyCap) in colX44.
// A footer that keeps a word at its left end starts its fill behind it.
// Every hint that names a key, and every key symbol, is a place to click or
// tap for that key (screens/key_areas.h); the fill forgets the old ones.
void drawFooter(App& app, std::initializer_list<FooterItem> items, int fillRight = 553,
                int fillLeft = 1);

}  // namespace screens

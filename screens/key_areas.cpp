/*
 * Finds the key names in a screen text and registers pointer areas over them that stand for those
 * keys. keysNamedIn scans the text once from the left and returns byte offsets, lengths and keys.
 * addKeyAreas and addEntryArea turn these into pixel ranges by measuring text in the font and
 * spacing the caller passes, which must be those the text is drawn with.
 */
#include "screens/key_areas.h"

#include <algorithm>

namespace screens {

namespace {

// Letters, digits and the code page's accented letters: what a name must
// not be glued to.
bool isWordByte(char c) {
    // char may be signed, and the codes from 128 up would then compare as negative numbers.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
           (u >= 128 && u <= 165);
}

// The start and the end of the text count as boundaries, so a name may open or close it.
bool standsAlone(std::string_view text, std::size_t at, std::size_t length) {
    const bool before = at == 0 || !isWordByte(text[at - 1]);
    const bool after = at + length >= text.size() || !isWordByte(text[at + length]);
    return before && after;
}

// "F1" ... "F12" at `at`, as a whole word; 0 when there is none.
int functionKeyAt(std::string_view text, std::size_t at, std::size_t& length) {
    // At most two digits are read. In "F123" that gives 12, but the 3 behind it makes standsAlone
    // fail, so no key is found. length has a meaning only when the result is not 0.
    if (text[at] != 'F' || at + 1 >= text.size()) return 0;
    std::size_t end = at + 1;
    int n = 0;
    while (end < text.size() && end < at + 3 && text[end] >= '0' && text[end] <= '9')
        n = n * 10 + (text[end++] - '0');
    length = end - at;
    if (length < 2 || n < 1 || n > 12 || !standsAlone(text, at, length)) return 0;
    return n;
}

// A letter or digit of ASCII at `at` that stands alone: a key's name.
bool singleKeyAt(std::string_view text, std::size_t at) {
    // The bounds test comes first because callers skip spaces before asking and may arrive at the
    // end of the text.
    return at < text.size() && isWordByte(text[at]) && static_cast<unsigned char>(text[at]) < 128 &&
           standsAlone(text, at, 1);
}

}  // namespace

std::vector<NamedKey> keysNamedIn(std::string_view text) {
    struct Word {
        std::string_view name;
        std::string key;
    };
    // "beliebige Taste": the screen waits for any key, RETURN is one.
    const Word words[] = {{"<\xD9", gfx::key::Return}, {"RETURN", gfx::key::Return},
                          {"ESC", gfx::key::Escape},   {"BS", gfx::key::Backspace},
                          {"Leertaste", " "},          {"beliebige Taste", gfx::key::Return}};
    std::vector<NamedKey> keys;
    // Each match moves i past what it used, so the names come out in ascending order and never
    // overlap. Whole words and function keys are tried before single characters.
    for (std::size_t i = 0; i < text.size();) {
        const auto word = std::find_if(std::begin(words), std::end(words), [&](const Word& w) {
            return text.substr(i).starts_with(w.name) &&
                   (w.name[0] == '<' || standsAlone(text, i, w.name.size()));
        });
        if (word != std::end(words)) {
            keys.push_back({i, word->name.size(), word->key});
            i += word->name.size();
            continue;
        }
        std::size_t length = 0;
        if (const int n = functionKeyAt(text, i, length)) {
            keys.push_back({i, length, gfx::key::function(n)});
            i += length;
            continue;
        }
        // A single letter or digit before "=": "a = Anzahl", "L = Lösungswege";
        // not the letter of a combination ("Strg+S").
        if (singleKeyAt(text, i) && (i == 0 || text[i - 1] != '+')) {
            std::size_t at = i + 1;
            while (at < text.size() && text[at] == ' ') ++at;
            if (at < text.size() && text[at] == '=') {
                keys.push_back({i, 1, std::string(1, text[i])});
                // Continuing behind the equals sign keeps it from being used again for the
                // character after it: "a = b" names only a.
                i = at + 1;
                continue;
            }
        }
        if (text[i] == '=') {
            // "= F4" finds nothing here, as the F is glued to the 4; the scan goes on and
            // functionKeyAt picks it up.
            std::size_t at = i + 1;
            while (at < text.size() && text[at] == ' ') ++at;
            // "= 0 ... 9" is a range of keys and names none of them.
            const bool range = at < text.size() && text.substr(at + 1).starts_with(" ...");
            if (singleKeyAt(text, at) && !range) {
                keys.push_back({at, 1, std::string(1, text[at])});
                i = at + 1;
                continue;
            }
        }
        ++i;
    }
    return keys;
}

void addKeyAreas(gfx::Machine& m, int x, int top, int bottom, int font, int spacing,
                 std::string_view text) {
    const std::vector<NamedKey> keys = keysNamedIn(text);
    if (keys.empty()) return;
    // Keys are compared, not names: a text with both RETURN and "<┘" still counts as naming one
    // key and gets a single area.
    const bool one = std::all_of(keys.begin(), keys.end(),
                                 [&](const NamedKey& k) { return k.key == keys.front().key; });
    // Measures the text from its start up to a byte offset. With glyphs 8 pixels wide and spacing
    // 0, a name at offset 4 of length 2 covers x + 32 to x + 47; the 1 is subtracted because the
    // right edge belongs to the area.
    const auto widthOf = [&](std::size_t length) {
        return m.kit().textWidth(font, spacing, text.substr(0, length));
    };
    if (one) {
        m.addPointerArea(x, top, x + widthOf(text.size()) - 1, bottom, keys.front().key);
        return;
    }
    for (const NamedKey& k : keys)
        m.addPointerArea(x + widthOf(k.at), top, x + widthOf(k.at + k.length) - 1, bottom, k.key);
}

void addEntryArea(gfx::Machine& m, int left, int top, int bottom, int labelX, int font, int spacing,
                  std::string_view label) {
    const std::vector<NamedKey> keys = keysNamedIn(label);
    if (keys.empty()) return;
    // The label's width counts from labelX, while the area itself begins at left and so takes in
    // the entry's text before the label.
    m.addPointerArea(left, top, labelX + m.kit().textWidth(font, spacing, label) - 1, bottom,
                     keys.front().key);
}

}  // namespace screens

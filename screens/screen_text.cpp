/*
 * Turns what was drawn on the screen into words and packs them into a line-based document. Raw
 * text bytes pass through spokenText, which swaps picture glyphs for words and converts the rest
 * to UTF-8; tidied then removes tabs and line breaks, which would otherwise split the document's
 * fields and lines. screenTextDocument writes the screen count, the texts, the notes and last the
 * keys, naming each key from spokenKey and the texts that lie on its area.
 */
#include "screens/screen_text.h"

#include <algorithm>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/pointer_areas.h"
#include "screens/glyphs.h"

namespace screens {

namespace {

// One glyph of one font; the same byte in another font stays an ordinary character. The word is
// UTF-8 already, and an empty one drops the glyph.
struct GlyphWord {
    int font;
    std::string_view glyph;
    std::string_view word;
};

// The picture glyphs of our fonts; a key cap's frame says nothing by itself.
constexpr GlyphWord kGlyphWords[] = {
    {.font = 31, .glyph = glyph::kFont31KeyCap, .word = ""},
    {.font = 31, .glyph = glyph::kFont31ArrowUp, .word = "Pfeil hoch"},
    {.font = 31, .glyph = glyph::kFont31ArrowDown, .word = "Pfeil runter"},
    {.font = 31, .glyph = glyph::kFont31ArrowRight, .word = "Pfeil rechts"},
    {.font = 31, .glyph = glyph::kFont31ArrowLeft, .word = "Pfeil links"},
    {.font = 31, .glyph = glyph::kFont31LongArrowRight, .word = "Pfeil rechts"},
    {.font = 31, .glyph = glyph::kFont31UpTriangle, .word = "Dreieck hoch"},
    {.font = 31, .glyph = glyph::kFont31DownTriangle, .word = "Dreieck runter"},
    {.font = 31, .glyph = glyph::kFont31LeftTriangle, .word = ""},
    {.font = 31, .glyph = glyph::kFont31SmallRightTriangle, .word = "Dreieck rechts"},
    {.font = 31, .glyph = glyph::kFont31CircledR, .word = "®"},
    {.font = 32, .glyph = glyph::kFont32SmallArrowUp, .word = "Pfeil hoch"},
    {.font = 32, .glyph = glyph::kFont32SmallArrowDown, .word = "Pfeil runter"},
    {.font = 32, .glyph = glyph::kFont32SmallArrowRight, .word = "Pfeil rechts"},
    {.font = 32, .glyph = glyph::kFont32SmallArrowLeft, .word = "Pfeil links"},
};

// Cell text and the fonts alike: the RETURN symbol drawn as characters.
constexpr std::string_view kReturnSymbol = "<\xD9";  // "<┘"
constexpr std::string_view kReturnHook = "\xD9";     // "┘", the symbol's last part

// Sets the word off with spaces: "F" plus "Pfeil hoch" gives "F Pfeil hoch ", and tidied later
// removes the last space. An empty word adds no space either, so the letters around a dropped
// glyph stay joined.
void appendWord(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty() && out.back() != ' ') out += ' ';
    out += word;
    out += ' ';
}

// Tabs and line breaks become spaces first so that the second loop can collapse them: " a\t b "
// becomes "a b", and a text of nothing but spaces becomes empty.
std::string tidied(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    // No spaces at the ends, none twice.
    std::string out;
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

std::string spokenText(int font, std::string_view text) {
    // The whole text is compared, so a question mark inside a sentence is kept.
    if (text == "?" || text == "\xA8") return {};  // the prompt's "?" and "¿"
    // The RETURN symbol drawn in three parts (shell/return_symbol.cpp).
    if (text == kReturnHook) return "Eingabe";
    if (text == "\xC4") return {};
    std::string out;
    std::string plain;
    // plain holds raw CP437 bytes while out is UTF-8. Flushing before each word keeps the order
    // and keeps words such as "®" from being converted as if they were CP437.
    const auto flush = [&] {
        out += cp437::toUtf8(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested first, or the "<" would be taken as a plain character.
        if (text.substr(i).starts_with(kReturnSymbol)) {
            flush();
            appendWord(out, "Eingabe");
            // The symbol has two bytes; the loop's own step skips the other one.
            ++i;
            continue;
        }
        // Only the first byte of a table entry counts. The lookup precedes the test for codes
        // below 32, so a listed glyph with such a code would still be spoken, while unlisted
        // control bytes are dropped.
        const auto found = std::find_if(
            std::begin(kGlyphWords), std::end(kGlyphWords),
            [&](const GlyphWord& g) { return g.font == font && g.glyph[0] == text[i]; });
        if (found != std::end(kGlyphWords)) {
            flush();
            appendWord(out, found->word);
        } else if (static_cast<unsigned char>(text[i]) >= 32) {
            // Without the cast in the condition, bytes from 0x80 up, such as umlauts, would be
            // negative where char is signed and get lost.
            plain += text[i];
        }
    }
    flush();
    return tidied(std::move(out));
}

std::string spokenKey(gfx::KeyPress key) {
    if (key.extended) {
        switch (key.code) {
            case gfx::scan::Up: return "Pfeil hoch";
            case gfx::scan::Down: return "Pfeil runter";
            case gfx::scan::Left: return "Pfeil links";
            case gfx::scan::Right: return "Pfeil rechts";
            case gfx::scan::F11: return "F11";
            case gfx::scan::F12: return "F12";
            // Counts on from F1, so F1 + 2 gives "F3". F11 and F12 have their own cases because
            // their scan codes do not follow F10.
            default: return "F" + std::to_string(key.code - gfx::scan::F1 + 1);
        }
    }
    switch (key.code) {
        case '\r': return "Eingabe";
        case 27: return "Esc";
        case 8: return "Rücktaste";
        case ' ': return "Leertaste";
        default: return cp437::toUtf8(std::string(1, static_cast<char>(key.code)));
    }
}

std::string screenTextDocument(const gfx::DrawnTexts& texts, const gfx::PointerAreas* areas) {
    std::string doc = "S\t" + std::to_string(texts.screenCount()) + "\n";
    const std::vector<const gfx::DrawnText*> order = texts.inReadingOrder();
    for (const gfx::DrawnText* t : order) {
        const std::string spoken = spokenText(t->font, t->text);
        if (!spoken.empty()) doc += "T\t" + std::to_string(t->font) + "\t" + spoken + "\n";
    }
    constexpr std::pair<gfx::ScreenNote, char> kNotes[] = {
        {gfx::ScreenNote::Description, 'D'},
        {gfx::ScreenNote::Task, 'Q'},
        {gfx::ScreenNote::Answer, 'A'},
        {gfx::ScreenNote::Verdict, 'V'},
    };
    for (const auto& [kind, letter] : kNotes) {
        // The answer field shows even while it is empty, as long as there is a task.
        const std::string& note = texts.note(kind);
        if (!note.empty() ||
            (kind == gfx::ScreenNote::Answer && !texts.note(gfx::ScreenNote::Task).empty()))
            doc += std::string("N\t") + letter + "\t" + tidied(note) + "\n";
    }
    // Without areas the document ends after the notes.
    if (!areas) return doc;
    // Each key once, named after its key and the texts on its place.
    std::vector<gfx::KeyPress> listed;
    for (const gfx::PointerArea& area : areas->all()) {
        const gfx::KeyPress key = area.key;
        // Where several areas share a key, the first one supplies the texts for its name.
        if (std::any_of(listed.begin(), listed.end(), [&](const gfx::KeyPress& k) {
                return k.extended == key.extended && k.code == key.code;
            }))
            continue;
        listed.push_back(key);
        std::string name = spokenKey(key);
        std::string onIt;
        for (const gfx::DrawnText* t : order) {
            // A text belongs to the area that holds its midpoint, so one that merely overlaps the
            // edge is not added.
            const int x = (t->x1 + t->x2) / 2, y = (t->y1 + t->y2) / 2;
            if (area.contains(x, y)) appendWord(onIt, spokenText(t->font, t->text));
        }
        // appendWord leaves a space at the end, which would defeat the ends_with test below.
        onIt = tidied(std::move(onIt));
        // "Eingabe = zum Menü" names its key first already; "* Farbauswahl = f"
        // becomes "f: Farbauswahl", the key first, without the bullet.
        if (onIt.starts_with("* ")) onIt.erase(0, 2);
        if (const std::string named = " = " + name; onIt.ends_with(named))
            onIt.resize(onIt.size() - named.size());
        if (onIt.starts_with(name))
            name = onIt;
        else if (!onIt.empty())
            name += ": " + onIt;
        // The added 0x100 keeps scan codes apart from characters: code 72 is written as 328 when
        // extended and as 72 otherwise.
        const int code = (key.extended ? 0x100 : 0) | key.code;
        doc += "K\t" + std::to_string(code) + "\t" + tidied(std::move(name)) + "\n";
    }
    return doc;
}

}  // namespace screens

// The screen as text, for the browser page's version of it beside the
// canvas: what a screen reader reads and what "Text vergrößern" shows.
// Built from the machine's collected texts (gfx/drawn_texts.h) and the
// screen's pointer areas; the glyphs of our fonts that are pictures (key
// caps, arrows, the RETURN symbol) become the words a reader speaks.
#pragma once

#include <string>
#include <string_view>

#include "gfx/drawn_texts.h"
#include "gfx/platform.h"

namespace gfx {
class PointerAreas;
}

namespace screens {

// A text of `font` (0: cell text) in UTF-8 with its picture glyphs as
// words; empty where it shows nothing a reader needs (a key cap's frame,
// the blinking "?" of a prompt).
std::string spokenText(int font, std::string_view text);

// The name a reader speaks for a key ("Pfeil hoch", "Eingabe", "F1", "a").
std::string spokenKey(gfx::KeyPress key);

// The document the page reads, one item a line, fields parted by tabs:
//     S <screen>                the count of cleared screens: a new one begins
//     T <font> <text>           a text, in reading order
//     N <kind> <text>           a note: D description, Q task, A answer, V verdict
//     K <code> <name>           a key to press: its code as on the key strip
//                               (the character, or 0x100 + scan code) and its
//                               name with the texts on its place
// Tabs and line breaks inside a text become spaces. The browser platform
// adds the scheme's colours after it (web_platform.cpp).
std::string screenTextDocument(const gfx::DrawnTexts& texts, const gfx::PointerAreas* areas);

}  // namespace screens

// The blinking "?"/"¿" prompt of the shell and the lessons, and the one
// loop that reads a key while it blinks.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gfx/machine.h"

namespace screens {

// Where and how a prompt blinks. One blink cycle shows "?" and then "¿",
// each for 0.2 s; the styles differ in how the glyphs are drawn and
// taken away.
struct BlinkingPrompt {
    enum class Style {
        // Cell text at column x, row y in the current foreground colour:
        // 0.2 s, "?", 0.2 s, "¿". Each glyph covers the one before.
        CellText,
        // Font 31 at (x, y), spacing 0: "?" in questionColour, 0.2 s, "?"
        // erased in eraseColour, "¿" in invertedColour, 0.2 s, "¿" erased.
        ErasedGlyphs,
        // Font 31 at (x, y), spacing 0, in questionColour, each glyph on the
        // box from (x, y) to (eraseRight, y + 12) cleared in eraseColour:
        // "?", 0.2 s, "¿", 0.2 s.
        ClearedBox,
    };

    static BlinkingPrompt cellText(int col, int row) { return {Style::CellText, col, row}; }
    static BlinkingPrompt erasedGlyphs(int x, int y, int questionColour, int invertedColour,
                                       int eraseColour) {
        return {Style::ErasedGlyphs, x, y, questionColour, invertedColour, eraseColour};
    }
    static BlinkingPrompt inClearedBox(int x, int y, int eraseRight, int colour, int eraseColour) {
        return {Style::ClearedBox, x, y, colour, colour, eraseColour, eraseRight};
    }

    Style style;
    int x, y;
    int questionColour = 0, invertedColour = 0, eraseColour = 0;
    int eraseRight = 0;
};

// One blink cycle.
void blinkOnce(gfx::Machine& m, const BlinkingPrompt& prompt);

// Reads keys without waiting, with one blink cycle after each read, until
// a key is read that `accept` takes (any key when no test is given), and
// returns that key. The blink that follows the read always finishes, so
// the prompt is left showing "¿" or erased, as its style leaves it. While
// the machine's blinking is stopped the prompt shows "?" steadily and the
// loop blocks until a key arrives or the blinking starts again.
std::string readKeyBlinking(gfx::Machine& m, const BlinkingPrompt& prompt,
                            const std::function<bool(std::string_view key)>& accept = {});

}  // namespace screens

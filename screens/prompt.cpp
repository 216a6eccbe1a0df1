/*
 * Blinks a prompt while polling for a key. Each poll is followed by one full cycle of about 0.4 s,
 * so a key pressed during a cycle is noticed at the next read.
 */
#include "screens/prompt.h"

namespace screens {

namespace {

// Starts with the delay so that the "¿" of the previous cycle stays visible before "?" replaces
// it.
void cellTextBlink(gfx::Machine& m, const BlinkingPrompt& p) {
    m.delay(0.2);
    m.locate(p.y, p.x);
    m.printText("?");
    m.delay(0.2);
    m.locate(p.y, p.x);
    m.printText("¿"_cp);
}

void erasedGlyphsBlink(gfx::Machine& m, const BlinkingPrompt& p) {
    m.drawText(p.y, p.x, p.questionColour, 31, 0, "?");
    m.delay(0.2);
    // Erasing redraws the same glyph at the same place in the erase colour, so other pixels under
    // the prompt stay as they are.
    m.drawText(p.y, p.x, p.eraseColour, 31, 0, "?");
    m.drawText(p.y, p.x, p.invertedColour, 31, 0, "¿"_cp);
    m.delay(0.2);
    m.drawText(p.y, p.x, p.eraseColour, 31, 0, "¿"_cp);
}

void clearedBoxBlink(gfx::Machine& m, const BlinkingPrompt& p) {
    const auto clearBox = [&] {
        m.line(p.x, p.y, p.eraseRight, p.y + 12, p.eraseColour, gfx::LineKind::FilledBox);
    };
    clearBox();
    m.drawText(p.y, p.x, p.questionColour, 31, 0, "?");
    m.delay(0.2);
    clearBox();
    m.drawText(p.y, p.x, p.invertedColour, 31, 0, "¿"_cp);
    m.delay(0.2);
}

}  // namespace

void blinkOnce(gfx::Machine& m, const BlinkingPrompt& prompt) {
    switch (prompt.style) {
        case BlinkingPrompt::Style::CellText: cellTextBlink(m, prompt); break;
        case BlinkingPrompt::Style::ErasedGlyphs: erasedGlyphsBlink(m, prompt); break;
        case BlinkingPrompt::Style::ClearedBox: clearedBoxBlink(m, prompt); break;
    }
}

std::string readKeyBlinking(gfx::Machine& m, const BlinkingPrompt& prompt,
                            const std::function<bool(std::string_view key)>& accept) {
    for (;;) {
        std::string key = m.readKey();
        blinkOnce(m, prompt);
        // An empty key means none was pressed. A given accept is called with it too, so it must
        // refuse the empty string or the loop ends without a key.
        if (accept ? accept(key) : !key.empty()) return key;
    }
}

}  // namespace screens

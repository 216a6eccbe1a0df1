/*
 * Shows a blinking question mark while polling for a key. The reading loop takes a key first, then
 * runs a full blink cycle or, while blinking is stopped, draws a steady glyph and blocks if there
 * was no key. The drawing helpers keep no state: style, position and colours all come from the
 * prompt passed in.
 */
#include "screens/prompt.h"

namespace screens {

namespace {

void cellTextBlink(gfx::Machine& m, const BlinkingPrompt& p) {
    m.delay(0.2);
    m.locate(p.y, p.x);
    m.printText("?");
    m.delay(0.2);
    // Printing moves the cursor on, so it is set back for the second glyph to land in the same
    // cell.
    m.locate(p.y, p.x);
    m.printText("¿"_cp);
}

void erasedGlyphsBlink(gfx::Machine& m, const BlinkingPrompt& p) {
    m.drawText(p.y, p.x, p.questionColour, 31, 0, "?");
    m.delay(0.2);
    // Erasing means drawing the same glyph again in the erase colour, so the character, font and
    // position must match those of the visible one.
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

// The prompt while blinking is stopped: "?" steadily.
void showSteadily(gfx::Machine& m, const BlinkingPrompt& p) {
    switch (p.style) {
        case BlinkingPrompt::Style::CellText:
            m.locate(p.y, p.x);
            m.printText("?");
            break;
        case BlinkingPrompt::Style::ErasedGlyphs:
            m.drawText(p.y, p.x, p.questionColour, 31, 0, "?");
            break;
        case BlinkingPrompt::Style::ClearedBox:
            m.line(p.x, p.y, p.eraseRight, p.y + 12, p.eraseColour, gfx::LineKind::FilledBox);
            m.drawText(p.y, p.x, p.questionColour, 31, 0, "?");
            break;
    }
}

// Leaves the prompt as a blink cycle would: erased where its style erases.
void finishSteadily(gfx::Machine& m, const BlinkingPrompt& p) {
    // The other two styles leave the "?" standing.
    if (p.style == BlinkingPrompt::Style::ErasedGlyphs)
        m.drawText(p.y, p.x, p.eraseColour, 31, 0, "?");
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
        // Runs only when called, which is after the prompt has been drawn. A caller's test is also
        // asked about the empty key when nothing was waiting, so it must refuse that itself to
        // keep the loop going.
        const auto accepted = [&] { return accept ? accept(key) : !key.empty(); };
        if (!m.blinkingStopped()) {
            blinkOnce(m, prompt);
            if (accepted()) return key;
            continue;
        }
        // Stopped: the prompt stands still and the loop waits for a key,
        // or for the blinking to start again.
        showSteadily(m, prompt);
        if (accepted()) {
            finishSteadily(m, prompt);
            return key;
        }
        // After a refused key the loop reads again at once, so further waiting keys are handled
        // without blocking.
        if (key.empty()) m.waitKeyPressOrBlinkSwitch();
    }
}

}  // namespace screens

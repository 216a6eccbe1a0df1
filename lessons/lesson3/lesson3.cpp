#include "lessons/lesson3/lesson3.h"

#include <string>

#include "lessons/lesson3/dec_to_hex.h"
#include "lessons/lesson3/hex_lesson_screen.h"
#include "lessons/lesson3/hex_state.h"
#include "lessons/lesson3/hex_to_dec.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_ui.h"
#include "screens/mode_selection.h"

namespace lesson3 {

namespace {

// In the prompt loop the arrow keys neither step a number nor end the
// lesson: they stay trapped, with handlers that do nothing (the handlers
// of a conversion must not outlive it).
void muteArrowKeys(gfx::Machine& m) {
    m.onKey(gfx::trap::Left, screens::emptyKeyHandler);
    m.onKey(gfx::trap::Right, screens::emptyKeyHandler);
    m.keyTrapOn(gfx::trap::Left);
    m.keyTrapOn(gfx::trap::Right);
}

// Blinks the mark between the two choices of the footer until a key is
// typed; the box under the mark is cleared before each glyph.
std::string readChoice(screens::App& app) {
    app.m.setColour(app.c.colYellow);
    return screens::blinkingFooterKey(app, 230, 238);
}

}  // namespace

screens::Screen enterLesson3(screens::App& app) {
    auto& m = app.m;
    m.clearScreen();
    for (int n : {gfx::trap::F1, gfx::trap::F2, gfx::trap::F3}) m.keyTrapOff(n);
    drawHexLessonScreen(app);
    muteArrowKeys(m);

    HexLessonState state;
    for (;;) {
        const std::string key = readChoice(app);
        ModeEnd end;
        if (key == "d" || key == "D") {
            end = convertDecimalToHex(app, state);
        } else if (key == "h" || key == "H") {
            end = convertHexToDecimal(app, state);
        } else {
            return screens::leaveLesson(app);
        }
        if (end == ModeEnd::MainMenu) {
            screens::resetKeyTraps(m);
            return screens::Screen::MainMenu;
        }
        muteArrowKeys(m);
    }
}

}  // namespace lesson3

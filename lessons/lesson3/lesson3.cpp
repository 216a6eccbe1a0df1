#include "lessons/lesson3/lesson3.h"

#include <string>

#include "lessons/common/lesson_ui.h"
#include "lessons/lesson3/dec_to_hex.h"
#include "lessons/lesson3/hex_lesson_screen.h"
#include "lessons/lesson3/hex_state.h"
#include "lessons/lesson3/hex_to_dec.h"
#include "shell/lesson_ending.h"
#include "shell/prompt.h"

namespace lesson3 {

namespace {

// The arrow keys stay trapped after a result until the next conversion
// starts; in between they must neither step nor redraw a number, and the
// handlers must not outlive the lesson's state.
void silenceArrowKeys(gfx::Machine& m) {
    m.onKey(gfx::trap::Left, shell::emptyKeyHandler);
    m.onKey(gfx::trap::Right, shell::emptyKeyHandler);
}

// Blinks the mark between the two choices of the footer until a key is
// typed.
std::string readChoice(shell::App& app) {
    app.m.setColour(app.c.colYellow);
    for (;;) {
        const std::string key = app.m.readKey();
        shell::blinkPrompt(app.m, 466, 230, app.c.colX44, app.c.colX44, app.c.colBackground);
        if (!key.empty()) return key;
    }
}

}  // namespace

shell::Screen runHexLesson(shell::App& app) {
    auto& m = app.m;
    m.clearScreen();
    for (int n = gfx::trap::F1; n <= gfx::trap::F1 + 2; ++n) m.keyTrapOff(n);
    drawHexLessonScreen(app);

    HexLessonState state;
    for (;;) {
        const std::string key = readChoice(app);
        ModeEnd end;
        if (key == "d" || key == "D") {
            end = convertDecimalToHex(app, state);
        } else if (key == "h" || key == "H") {
            end = convertHexToDecimal(app, state);
        } else {
            silenceArrowKeys(m);
            return lessons::leaveLesson(app);
        }
        silenceArrowKeys(m);
        if (end == ModeEnd::MainMenu) return shell::Screen::MainMenu;
    }
}

}  // namespace lesson3

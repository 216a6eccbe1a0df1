#include <string>

#include "screens/globals.h"
#include "screens/prompt.h"
#include "shell/return_symbol.h"
#include "shell/shell_screens.h"

namespace shell {

namespace {

void playOpeningTones(gfx::Machine& m) {
    m.tone(screens::noteF5, 3);
    m.tone(screens::noteA4, 3);
    m.tone(screens::noteC6, 5);
}

void playClosingTones(gfx::Machine& m) {
    m.tone(screens::noteC6, 3);
    m.tone(screens::noteA4, 3);
    m.tone(screens::noteF5, 5);
}

// Written over whatever the lower panel shows; the RETURN symbol goes into
// the blanks after "j oder".
void drawQuestion(screens::App& app) {
    const int colour = app.c.colRed;
    app.m.drawText(440, 50, colour, 31, 1,
                   "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp);
    drawReturnSymbol(app.m, 425, 440, colour);
}

std::string readAnswer(screens::App& app) {
    return screens::readKeyBlinking(
        app.m, screens::BlinkingPrompt::erasedGlyphs(560, 440, app.c.colRed, app.c.colRed,
                                                     app.c.colBackground));
}

}  // namespace

screens::Screen exitConfirmation(screens::App& app) {
    playOpeningTones(app.m);
    drawQuestion(app);
    const std::string key = readAnswer(app);
    if (key == "\r" || key == "j" || key == "J") {
        playClosingTones(app.m);
        return screens::Screen::End;
    }
    if (key == "n" || key == "N") return screens::Screen::MainMenu;
    return screens::Screen::End;  // any other key ends at once, without tones
}

}  // namespace shell

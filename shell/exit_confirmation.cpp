#include <string>

#include "screens/globals.h"
#include "screens/prompt.h"
#include "shell/return_symbol.h"
#include "shell/screens.h"

namespace shell {

namespace {

void playOpeningTones(gfx::Machine& m) {
    m.tone(noteF5, 3);
    m.tone(noteA4, 3);
    m.tone(noteC6, 5);
}

void playClosingTones(gfx::Machine& m) {
    m.tone(noteC6, 3);
    m.tone(noteA4, 3);
    m.tone(noteF5, 5);
}

// Written over whatever the lower panel shows; the RETURN symbol goes into
// the blanks after "j oder".
void drawQuestion(App& app) {
    const int colour = app.c.colRed;
    app.m.drawText(440, 50, colour, 31, 1,
                   "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp);
    drawReturnSymbol(app.m, 440, 425, colour);
}

std::string readAnswer(App& app) {
    return readKeyBlinking(app.m, 440, 560, app.c.colRed, app.c.colRed, app.c.colBackground);
}

}  // namespace

Screen exitConfirmation(App& app) {
    playOpeningTones(app.m);
    drawQuestion(app);
    const std::string key = readAnswer(app);
    if (key == "\r" || key == "j" || key == "J") {
        playClosingTones(app.m);
        return Screen::End;
    }
    if (key == "n" || key == "N") return Screen::MainMenu;
    return Screen::End;  // any other key ends at once, without tones
}

}  // namespace shell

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
// The answers "j", the RETURN symbol and "n" are places to click or tap.
void drawQuestion(screens::App& app) {
    gfx::Machine& m = app.m;
    const int colour = app.c.colRed;
    constexpr int kX = 50, kY = 440;
    constexpr std::string_view kQuestion =
        "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp;
    m.drawText(kY, kX, colour, 31, 1, kQuestion);
    drawReturnSymbol(m, 425, kY, colour);
    const auto answerArea = [&](std::string_view answer) {
        const std::size_t at = kQuestion.find(answer);
        const int left = kX + m.kit().textWidth(31, 1, kQuestion.substr(0, at));
        const int right = kX + m.kit().textWidth(31, 1, kQuestion.substr(0, at + 1));
        m.addPointerArea(left - 4, kY - 2, right + 3, kY + 13, answer.substr(0, 1));
    };
    answerArea("j oder");
    answerArea("n  ?");
    m.addPointerArea(423, kY - 2, 445, kY + 13, gfx::key::Return);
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

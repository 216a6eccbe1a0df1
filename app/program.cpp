#include "app/program.h"

#include "lessons/lesson1/lesson1.h"
#include "lessons/lesson2/lesson2.h"
#include "lessons/lesson3/lesson3.h"
#include "lessons/lesson4/lesson4.h"
#include "lessons/lesson5/lesson5.h"
#include "lessons/lesson7/lesson7.h"
#include "lessons/lesson8/lesson8.h"
#include "lessons/lesson9/lesson9.h"
#include "shell/screens.h"

namespace shell {

Screen runScreen(App& app, Screen screen) {
    switch (screen) {
        case Screen::MainMenu: return mainMenu(app);
        case Screen::Lesson1: return lesson1::enterLesson1(app);
        case Screen::Lesson2: return lesson2::runBinaryLesson(app);
        case Screen::Lesson3: return lesson3::runHexLesson(app);
        case Screen::Lesson4: return lesson4::enterLesson4(app);
        case Screen::Lesson5: return lesson5::enterLesson5(app);
        case Screen::Lesson7: return lesson7::enterLesson7(app);
        case Screen::Lesson8: return lesson8::enterLesson8(app);
        case Screen::Lesson9: return lesson9::enterLesson9(app);
        case Screen::ColourSelection: return colourSelection(app);
        case Screen::ExitConfirmation: return exitConfirmation(app);
        case Screen::End: break;
    }
    return Screen::End;
}

int runProgram(gfx::Machine& m) { return runProgramWith(m, {}); }

int runProgramWith(gfx::Machine& m, const StartUpFailureReport& report) {
    App app(m);
    if (!startUp(app, report)) return 1;
    Screen screen = Screen::MainMenu;
    while (screen != Screen::End) screen = runScreen(app, screen);
    return 0;
}

}  // namespace shell

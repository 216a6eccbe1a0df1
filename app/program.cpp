/*
 * Starts the app and then runs screens one after another, each returning the one that follows,
 * until End comes back.
 */
#include "app/program.h"

#include <stdexcept>
#include <string>

#include "app/screen_table.h"

namespace program {

screens::Screen runScreen(screens::App& app, screens::Screen screen) {
    const screens::ScreenRow* row = screens::rowOf(app.screens, screen);
    if (!row) throw std::logic_error("no screen named " + std::string(screen.name));
    const screens::Screen next = row->run(app);
    // A lesson of another menu goes back to the menu it was opened from.
    return next == screens::Screen::MainMenu ? row->onMenu : next;
}

void runScreens(screens::App& app, screens::Screen first) {
    // The test comes first, so starting with End runs nothing. The lessons check is repeated
    // before each screen and so covers the first screen as well as every later return to the main
    // menu.
    for (screens::Screen s = first; s != screens::Screen::End;) {
        if (app.lessonsHidden && s == screens::Screen::MainMenu) s = exercisesScreen;
        s = runScreen(app, s);
    }
}

int runProgram(gfx::Machine& m) { return runProgramWith(m, {}); }

int runProgramWith(gfx::Machine& m, const shell::StartUpFailureReport& report,
                   std::string_view schemeKey) {
    return runProgramWith(m, report, schemeKey, {});
}

int runProgramWith(gfx::Machine& m, const shell::StartUpFailureReport& report,
                   std::string_view schemeKey, const exercises::Opening& opening) {
    screens::App app(m, screenTable());
    if (!shell::startUp(app, report, schemeKey)) return 1;
    // A note without a preset also opens the exercises, so that openExercises receives the note.
    const bool preset = opening.preset || !opening.note.empty();
    runScreens(app, preset ? exercises::openExercises(app, opening) : screens::Screen::MainMenu);
    return 0;
}

}  // namespace program

#include "lessons/lesson3/lesson3.h"

namespace lesson3 {

shell::Screen runHexLesson(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson3

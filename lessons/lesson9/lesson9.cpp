#include "lessons/lesson9/lesson9.h"

namespace lesson9 {

shell::Screen enterLesson9(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson9

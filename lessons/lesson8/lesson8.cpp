#include "lessons/lesson8/lesson8.h"

namespace lesson8 {

shell::Screen enterLesson8(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson8

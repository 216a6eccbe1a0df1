#include "lessons/lesson7/lesson7.h"

namespace lesson7 {

shell::Screen enterLesson7(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson7

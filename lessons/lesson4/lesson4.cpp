#include "lessons/lesson4/lesson4.h"

namespace lesson4 {

shell::Screen enterLesson4(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson4

#include "lessons/lesson1/lesson1.h"

namespace lesson1 {

shell::Screen enterLesson1(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson1

#include "lessons/lesson5/lesson5.h"

namespace lesson5 {

shell::Screen enterLesson5(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson5

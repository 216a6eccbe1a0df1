#include "lessons/lesson2/lesson2.h"

namespace lesson2 {

shell::Screen runBinaryLesson(shell::App& app) {
    (void)app;
    return shell::Screen::MainMenu;
}

}  // namespace lesson2

// A new screen is one row here (and its folder): the main menu, the screen
// loop, the tests' lists and the gallery all read this table.
#include "app/screen_table.h"

#include "exercises/exercises.h"
#include "lessons/lesson1/lesson1.h"
#include "lessons/lesson2/lesson2.h"
#include "lessons/lesson3/lesson3.h"
#include "lessons/lesson4/lesson4.h"
#include "lessons/lesson5/lesson5.h"
#include "lessons/lesson6/lesson6.h"
#include "lessons/lesson7/lesson7.h"
#include "lessons/lesson8/lesson8.h"
#include "lessons/lesson9/lesson9.h"
#include "shell/shell_screens.h"

namespace program {

namespace {

using screens::Screen;

constexpr screens::ScreenRow kScreens[] = {
    {.id = Screen::MainMenu, .run = shell::mainMenu},
    {.id = {"lesson1"}, .menuKey = '1', .run = lesson1::enterLesson1},
    {.id = {"lesson2"}, .menuKey = '2', .run = lesson2::runBinaryLesson},
    {.id = {"lesson3"}, .menuKey = '3', .run = lesson3::runHexLesson},
    {.id = {"lesson4"}, .menuKey = '4', .run = lesson4::enterLesson4},
    {.id = {"lesson5"}, .menuKey = '5', .run = lesson5::enterLesson5},
    {.id = {"lesson6"}, .menuKey = '6', .run = lesson6::enterLesson6},
    {.id = {"lesson7"}, .menuKey = '7', .run = lesson7::enterLesson7},
    {.id = {"lesson8"}, .menuKey = '8', .run = lesson8::enterLesson8},
    {.id = {"lesson9"}, .menuKey = '9', .run = lesson9::enterLesson9},
    {.id = {"exercises"}, .run = exercises::runExercises},
    {.id = Screen::ColourSelection, .menuKey = 'f', .run = shell::colourSelection},
    {.id = Screen::ExitConfirmation, .menuKey = '0', .run = shell::exitConfirmation},
};

}  // namespace

std::span<const screens::ScreenRow> screenTable() { return kScreens; }

}  // namespace program

// A new screen is one row here (and its folder): the main menu draws its
// entry and opens it by its keys, and the screen loop, the tests' lists and
// the gallery all read this table.
#include "app/screen_table.h"

#include "exercises/exercises.h"
#include "lessons/lesson1/lesson1.h"
#include "lessons/lesson10/lesson10.h"
#include "lessons/lesson11/lesson11.h"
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

// Each row's menu entry: its lines as the menu shows them and the label of
// its keys, which stands on the entry's last line. Lessons 4 and 5 share the
// heading "Rechnen mit Dualzahlen", which lesson 4's entry carries. The
// trailing blanks belong to the strings.
constexpr screens::ScreenRow kScreens[] = {
    {.id = Screen::MainMenu, .run = shell::mainMenu},
    {.id = {"lesson1"},
     .run = lesson1::enterLesson1,
     .menu = {.lines = {{30, 30, 31,
                         "*  Unterschied zwischen analoger und digitaler Übertragung"_cp}},
              .keyLabel = "=   1"_cp,
              .keys = "1"}},
    {.id = {"lesson2"},
     .run = lesson2::enterLesson2,
     .menu = {.lines = {{30, 45, 31, "*  Was ist eine Binärzahl ? - Binärcodes"_cp},
                        {35, 57, 35, "   + Umwandlung Dezimalzahl <---> Binärzahl"_cp}},
              .keyLabel = "=   2"_cp,
              .keys = "2"}},
    {.id = {"lesson3"},
     .run = lesson3::enterLesson3,
     .menu = {.lines = {{30, 72, 31, "*  Was ist eine Hexadezimalzahl ? - 2-stelliger Hexcode"_cp},
                        {35, 84, 35, "   + Umwandlung Dezimalzahl <---> Hexadezimalzahl"_cp},
                        {47, 96, 35, "   mit interaktiver Hexa-Binär-Signaldarstellung"_cp}},
              .keyLabel = "=   3"_cp,
              .keys = "3"}},
    {.id = {"lesson4"},
     .run = lesson4::enterLesson4,
     .menu = {.lines = {{30, 111, 31, "*  Rechnen mit Dualzahlen "_cp},
                        {35, 123, 35,
                         "   Addition und Subtraktion von Dualzahlen - negative Dualzahlen"_cp}},
              .keyLabel = "=   4"_cp,
              .keys = "4"}},
    {.id = {"lesson5"},
     .run = lesson5::enterLesson5,
     .menu = {.lines = {{35, 138, 35, "   Multiplikation und Division von Dualzahlen"_cp}},
              .keyLabel = "=   5"_cp,
              .keys = "5"}},
    {.id = {"lesson6"},
     .run = lesson6::enterLesson6,
     .menu = {.lines = {{30, 153, 31, "*  verschiedene Binärcodes"_cp}},
              .keyLabel = "=   6"_cp,
              .keys = "6"}},
    {.id = {"lesson7"},
     .run = lesson7::enterLesson7,
     .menu = {.lines = {{30, 168, 31,
                         "*  Grundsätze und Störungen bei der Digitalisierung von Signalen"_cp}},
              .keyLabel = "=   7"_cp,
              .keys = "7"}},
    {.id = {"lesson8"},
     .run = lesson8::enterLesson8,
     .menu = {.lines = {{30, 183, 31,
                         "*  Funktionsablauf und Signale beim digitalen Übertragungsweg"_cp}},
              .keyLabel = "=   8"_cp,
              .keys = "8"}},
    {.id = {"lesson9"},
     .run = lesson9::enterLesson9,
     .menu = {.lines = {{30, 198, 31, "*  Signale bei der PCM-Codierung als interaktive Demo"_cp}},
              .keyLabel = "=   9"_cp,
              .keys = "9"}},
    {.id = Screen::FurtherTopics,
     .run = shell::furtherTopicsMenu,
     .menu = {.lines = {{30, 211, 31, "*  Weitere Themen: Leitungscodes, Fehlerkorrektur"_cp}},
              .keyLabel = "=   w"_cp,
              .keys = "wW"}},
    {.id = {"lesson10"},
     .run = lesson10::enterLesson10,
     .menu = {.lines = {{30, 30, 31, "*  Leitungscodes: NRZ, RZ, Manchester, AMI und HDB3"_cp},
                        {35, 42, 35,
                         "   wie die Bits auf die Leitung kommen - mit Störung und Empfänger"_cp}},
              .keyLabel = "=   1"_cp,
              .keys = "1"},
     .onMenu = Screen::FurtherTopics},
    {.id = {"lesson11"},
     .run = lesson11::enterLesson11,
     .menu = {.lines = {{30, 57, 31, "*  Fehler erkennen und korrigieren"_cp},
                        {35, 69, 35,
                         "   Hamming-Code (7,4) und (8,4): Syndrom, Korrektur und Grenzen"_cp}},
              .keyLabel = "=   2"_cp,
              .keys = "2"},
     .onMenu = Screen::FurtherTopics},
    {.id = exercisesScreen,
     .run = exercises::runExercises,
     .menu = {.lines = {{80, 252, 31, "*  Übungen mit Auswertung          "_cp}},
              .keyLabel = "=   u"_cp,
              .keys = "uU"}},
    {.id = Screen::ColourSelection,
     .run = shell::colourSelection,
     .menu = {.lines = {{80, 280, 31, "*  Farbauswahl                     "_cp}},
              .keyLabel = "=   f"_cp,
              .keys = "fF"}},
    // Every key that opens no other screen asks as well (see menuTransfer).
    {.id = Screen::ExitConfirmation,
     .run = shell::exitConfirmation,
     .menu = {.lines = {{80, 225, 31, "*  ENDE                            "_cp}},
              .keyLabel = "=   0  oder RETURN <┘"_cp,
              .keys = "0\r"}},
};

}  // namespace

std::span<const screens::ScreenRow> screenTable() { return kScreens; }

}  // namespace program

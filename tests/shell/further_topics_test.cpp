// The menu of further topics: opened from the main menu, it lists the rows
// that belong to it, opens them by their keys and goes back by RETURN or ESC.
#include "shell/further_topics.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "screens/globals.h"
#include "shell/main_menu.h"
#include "shell/shell_screens.h"
#include "tests/shell/shell_trace.h"

namespace {

using screens::Screen;
using shell_test::afterKey;
using shell_test::findText;

// The titles have to match the recorded text byte for byte: the _cp literals put the umlauts into
// the code page that drawn texts use, and the runs of blanks count as well.
const std::string_view kMainTitle =
    ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp;
const std::string_view kTitle =
    ">>>>      Weitere Themen der digitalen Übertragungstechnik      <<<<"_cp;
constexpr std::string_view kOpened = "opened";

// The main menu, the further topics' row and one lesson on that menu that
// returns the main menu at once, as a lesson does when it ends.
const screens::ScreenRow kRows[] = {
    {.id = Screen::MainMenu, .run = shell::mainMenu},
    {.id = Screen::FurtherTopics,
     .run = shell::furtherTopicsMenu,
     .menu = {.lines = {{30, 211, 31, "*  Weitere Themen"}}, .keyLabel = "=   w", .keys = "wW"}},
    {.id = {"topic"},
     .run =
         [](screens::App& app) {
             // Leaves a mark in the trace, so that a test can tell that this row ran and what was
             // drawn after it.
             app.m.drawText(400, 10, 1, 31, 1, kOpened);
             return Screen::MainMenu;
         },
     .menu = {.lines = {{30, 30, 31, "*  Thema"}}, .keyLabel = "=   1", .keys = "1"},
     .onMenu = Screen::FurtherTopics},
    {.id = {"lesson1"},
     .run = shell::mainMenu,
     .menu = {.lines = {{30, 30, 31, "*  Lektion 1"}}, .keyLabel = "=   1", .keys = "1"}},
};

// Plays the tokens against kRows instead of the program's real table, starting in the main menu.
// Key 1 stands in two rows here, at the same place on the screen, so only onMenu decides which
// menu shows which.
headless::ScriptResult run(const std::vector<std::string>& tokens) {
    return headless::runScript(headless::parseScript(tokens), {}, [](gfx::Machine& m) {
        screens::App app(m, kRows);
        program::runScreens(app, Screen::MainMenu);
        return 0;
    });
}

TEST(FurtherTopics, TheMainMenuShowsOnlyItsOwnRowsAndWOpensTheMenuWithItsRows) {
    const auto result = run({"W"});
    // Index -1 gives the records before the first key, 0 those after it, 1 those after the second.
    const auto mainMenu = afterKey(result.trace, -1);
    EXPECT_NE(findText(mainMenu, "*  Weitere Themen"), nullptr);
    EXPECT_EQ(findText(mainMenu, "*  Thema"), nullptr) << "a row of the other menu";

    const auto menu = afterKey(result.trace, 0);
    const auto* title = findText(menu, kTitle);
    // ASSERT rather than EXPECT, because the pointer is dereferenced next and a null one has to
    // end the test here.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, 34);
    const auto* entry = findText(menu, "*  Thema");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::pair(entry->x, entry->y), std::pair(30, 30));
    EXPECT_NE(findText(menu, "=   RETURN <┘  oder ESC"_cp), nullptr);
    EXPECT_EQ(findText(menu, "*  Lektion 1"), nullptr) << "a row of the main menu";
}

TEST(FurtherTopics, AnyKeyButAnEntrysGoesBackToTheMainMenu) {
    for (const char* key : {"RET", "ESC", "x", "0", "F1", "UP"}) {
        const auto result = run({"w", key});
        // The main menu was already drawn at the start, so only records after the second key prove
        // a return to it.
        const auto after = afterKey(result.trace, 1);
        EXPECT_NE(findText(after, kMainTitle), nullptr) << key;
        EXPECT_EQ(findText(after, "opened"), nullptr) << key;
    }
}

TEST(FurtherTopics, ALessonOfTheMenuOpensByItsKeyAndEndsBackInThatMenu) {
    const auto result = run({"w", "1"});
    const auto after = afterKey(result.trace, 1);
    const auto opened = std::find_if(after.begin(), after.end(),
                                     [](const gfx::TraceRecord& r) { return r.text == kOpened; });
    ASSERT_NE(opened, after.end());
    // The search starts at the lesson's mark, not at the beginning: the title has to be drawn
    // after the lesson ran. The row itself returns MainMenu, so it is its onMenu that leads back
    // here.
    const auto back = std::find_if(opened, after.end(),
                                   [](const gfx::TraceRecord& r) { return r.text == kTitle; });
    EXPECT_NE(back, after.end()) << "the lesson's end leads to the menu it came from";
    // The main menu must not even be drawn on the way back.
    EXPECT_EQ(findText(after, kMainTitle), nullptr);
}

TEST(FurtherTopics, TransferTable) {
    const struct {
        std::string key;
        Screen next;
    } cases[] = {
        {"1", Screen{"topic"}},           {"\r", Screen::MainMenu}, {"\x1b", Screen::MainMenu},
        {"w", Screen::MainMenu},          {"2", Screen::MainMenu},  {"", Screen::MainMenu},
        {gfx::key::Up, Screen::MainMenu},
    };
    // Asks the transfer function directly, without a machine. Key w has a row, but on the main
    // menu, so here it counts like 2 or an empty key and goes back.
    for (const auto& c : cases)
        EXPECT_EQ(shell::furtherTopicsTransfer(kRows, c.key), c.next) << cp437::toUtf8(c.key);
}

}  // namespace

// The table of screens: the menu, the screen loop, the tests and the
// gallery all rely on it naming each screen and each menu key once.
#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "shell/further_topics.h"
#include "shell/main_menu.h"
#include "shell/shell_screens.h"
#include "tests/support/null_platform.h"

namespace {

using screens::Screen;

// The menus of the table: the main menu and the menu of further topics, each
// with the entries it draws besides those of its rows.
struct Menu {
    Screen id;
    std::span<const screens::MenuEntry> ownEntries;
};
const Menu kMenus[] = {{Screen::MainMenu, shell::notesMenuEntries()},
                       {Screen::FurtherTopics, shell::furtherTopicsOwnEntries()}};

TEST(ScreenTable, NamesAndMenuKeysAreUniqueAndEveryRowRuns) {
    std::set<std::string_view> names;
    std::set<std::pair<std::string_view, char>> keys;  // menu and key
    const auto table = program::screenTable();
    for (const screens::ScreenRow& row : table) {
        EXPECT_TRUE(names.insert(row.id.name).second) << row.id.name;
        for (char key : row.menu.keys)
            EXPECT_TRUE(keys.insert({row.onMenu.name, key}).second) << row.id.name;
        // Every row belongs to one of the menus, which itself is a row.
        EXPECT_NE(screens::rowOf(table, row.onMenu), nullptr) << row.id.name;
        if (!row.menu.keys.empty()) {
            EXPECT_FALSE(screens::keysFromMainMenu(table, row).empty()) << row.id.name;
        }
        // The menu shows every screen it opens, with the label of its keys.
        EXPECT_EQ(row.menu.keys.empty(), row.menu.lineCount() == 0) << row.id.name;
        EXPECT_EQ(row.menu.keys.empty(), row.menu.keyLabel.empty()) << row.id.name;
        EXPECT_NE(row.run, nullptr) << row.id.name;
        EXPECT_NE(row.id, Screen::End);
    }
}

void expectApartInTheUpperPanel(const std::vector<screens::MenuLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].y, 16) << lines[i].text;
        EXPECT_LE(lines[i].y + 12, 341) << lines[i].text;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_GE(std::abs(lines[i].y - lines[j].y), 12)
                << lines[i].text << " | " << lines[j].text;
    }
}

// A new row's entry must find a place of its own in its menu's upper panel.
TEST(ScreenTable, MenuLinesStayInTheUpperPanelAndApart) {
    for (const Menu& menu : kMenus) {
        SCOPED_TRACE(menu.id.name);
        std::vector<screens::MenuLine> lines;
        std::vector<screens::MenuEntry> entries(menu.ownEntries.begin(), menu.ownEntries.end());
        for (const screens::ScreenRow& row : program::screenTable())
            if (row.onMenu == menu.id) entries.push_back(row.menu);
        for (const screens::MenuEntry& entry : entries)
            for (int i = 0; i < entry.lineCount(); ++i) lines.push_back(entry.lines[i]);
        expectApartInTheUpperPanel(lines);
    }
}

TEST(ScreenTable, ALessonOfTheFurtherTopicsIsOpenedThroughTheirMenu) {
    const screens::ScreenRow rows[] = {
        {.id = Screen::MainMenu, .run = shell::mainMenu},
        {.id = Screen::FurtherTopics,
         .run = shell::furtherTopicsMenu,
         .menu = {.lines = {{30, 211, 31, "*  w"}}, .keyLabel = "=   w", .keys = "wW"}},
        {.id = {"extra"},
         .run = shell::mainMenu,
         .menu = {.lines = {{30, 30, 31, "*  e"}}, .keyLabel = "=   1", .keys = "12"},
         .onMenu = Screen::FurtherTopics},
        {.id = {"lost"},
         .run = shell::mainMenu,
         .menu = {.lines = {{30, 30, 31, "*  l"}}, .keyLabel = "=   1", .keys = "1"},
         .onMenu = {"no-such-menu"}},
    };
    using Ways = std::vector<std::string>;
    EXPECT_EQ(screens::keysFromMainMenu(rows, rows[1]), (Ways{"w", "W"}));
    EXPECT_EQ(screens::keysFromMainMenu(rows, rows[2]), (Ways{"w1", "w2"}));
    EXPECT_EQ(screens::keysFromMainMenu(rows, rows[3]), Ways{}) << "no menu opens it";
    EXPECT_EQ(screens::keysFromMainMenu(rows, rows[0]), Ways{});
    // The key of a lesson of the further topics opens nothing on the main menu.
    EXPECT_EQ(screens::rowOfMenuKey(rows, "1"), nullptr);
    EXPECT_EQ(screens::rowOfMenuKey(rows, "2", Screen::FurtherTopics), &rows[2]);
}

TEST(ScreenTable, HoldsTheShellsScreensUnderTheirKeys) {
    const auto table = program::screenTable();
    ASSERT_NE(screens::rowOf(table, Screen::MainMenu), nullptr);
    EXPECT_EQ(screens::rowOfMenuKey(table, "f")->id, Screen::ColourSelection);
    EXPECT_EQ(screens::rowOfMenuKey(table, "\r")->id, Screen::ExitConfirmation);
    EXPECT_EQ(screens::rowOfMenuKey(table, ""), nullptr);
    EXPECT_EQ(screens::rowOfMenuKey(table, "f0"), nullptr) << "one key, not two";
}

TEST(ScreenLoop, AnIdWithoutARowIsAFaultNotASilentEnd) {
    testing_support::NullPlatform platform;
    gfx::Machine m(platform);
    screens::App app(m, program::screenTable());
    EXPECT_THROW(program::runScreen(app, Screen{"no-such-screen"}), std::logic_error);
}

}  // namespace

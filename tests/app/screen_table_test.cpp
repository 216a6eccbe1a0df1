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
#include "shell/main_menu.h"
#include "tests/support/null_platform.h"

namespace {

using screens::Screen;

TEST(ScreenTable, NamesAndMenuKeysAreUniqueAndEveryRowRuns) {
    std::set<std::string_view> names;
    std::set<char> keys;
    for (const screens::ScreenRow& row : program::screenTable()) {
        EXPECT_TRUE(names.insert(row.id.name).second) << row.id.name;
        for (char key : row.menu.keys) EXPECT_TRUE(keys.insert(key).second) << row.id.name;
        // The menu shows every screen it opens, with the label of its keys.
        EXPECT_EQ(row.menu.keys.empty(), row.menu.lineCount() == 0) << row.id.name;
        EXPECT_EQ(row.menu.keys.empty(), row.menu.keyLabel.empty()) << row.id.name;
        EXPECT_NE(row.run, nullptr) << row.id.name;
        EXPECT_NE(row.id, Screen::End);
    }
}

// A new row's entry must find a place of its own in the menu's upper panel.
TEST(ScreenTable, MenuLinesStayInTheUpperPanelAndApart) {
    std::vector<screens::MenuLine> lines;
    std::vector<screens::MenuEntry> entries(shell::notesMenuEntries().begin(),
                                            shell::notesMenuEntries().end());
    for (const screens::ScreenRow& row : program::screenTable()) entries.push_back(row.menu);
    for (const screens::MenuEntry& entry : entries)
        for (int i = 0; i < entry.lineCount(); ++i) lines.push_back(entry.lines[i]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].y, 16) << lines[i].text;
        EXPECT_LE(lines[i].y + 12, 341) << lines[i].text;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_GE(std::abs(lines[i].y - lines[j].y), 12)
                << lines[i].text << " | " << lines[j].text;
    }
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

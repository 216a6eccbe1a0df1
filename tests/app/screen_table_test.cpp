// The table of screens: the menu, the screen loop, the tests and the
// gallery all rely on it naming each screen and each menu key once.
#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "tests/support/null_platform.h"

namespace {

using screens::Screen;

TEST(ScreenTable, NamesAndMenuKeysAreUniqueAndEveryRowRuns) {
    std::set<std::string_view> names;
    std::set<char> keys;
    for (const screens::ScreenRow& row : program::screenTable()) {
        EXPECT_TRUE(names.insert(row.id.name).second) << row.id.name;
        if (row.menuKey != 0) {
            EXPECT_TRUE(keys.insert(row.menuKey).second) << row.id.name;
        }
        EXPECT_NE(row.run, nullptr) << row.id.name;
        EXPECT_NE(row.id, Screen::End);
    }
}

TEST(ScreenTable, HoldsTheShellsScreensUnderTheirKeys) {
    const auto table = program::screenTable();
    ASSERT_NE(screens::rowOf(table, Screen::MainMenu), nullptr);
    EXPECT_EQ(screens::rowOfMenuKey(table, 'f')->id, Screen::ColourSelection);
    EXPECT_EQ(screens::rowOfMenuKey(table, '0')->id, Screen::ExitConfirmation);
    EXPECT_EQ(screens::rowOfMenuKey(table, 0), nullptr);
}

TEST(ScreenLoop, AnIdWithoutARowIsAFaultNotASilentEnd) {
    testing_support::NullPlatform platform;
    gfx::Machine m(platform);
    screens::App app(m, program::screenTable());
    EXPECT_THROW(program::runScreen(app, Screen{"no-such-screen"}), std::logic_error);
}

}  // namespace

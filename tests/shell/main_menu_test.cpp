#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "screens/globals.h"
#include "shell/main_menu.h"
#include "shell/shell_screens.h"
#include "tests/shell/shell_trace.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"

namespace {

using screens::Screen;
using shell_test::afterKey;
using shell_test::countOp;
using shell_test::findText;

const std::string_view kColourSelectionFirstLine =
    "* Farbdarstellung in vollen Farben                        "_cp;
const std::string_view kExitQuestion =
    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp;

// Keys that no row of the table has, so that the menu asks whether to leave.
// A test that needs such a "free" key takes one of these; should a row ever
// claim one, FreeKeysOpenNoRow says so before the tests that rely on it fail
// for a puzzling reason.
const std::string kFreeKeys[] = {"x", "c", " ", "\x1b", gfx::key::Up, gfx::key::function(3)};

TEST(MenuTransfer, FreeKeysOpenNoRow) {
    for (const std::string& key : kFreeKeys)
        EXPECT_EQ(screens::rowOfMenuKey(program::screenTable(), key), nullptr)
            << cp437::toUtf8(key) << " opens a row now: choose other free keys";
}

TEST(MenuTransfer, EveryKeyOfARowOpensItsScreenAndAnyOtherKeyAsksFirst) {
    const auto table = program::screenTable();
    for (const screens::ScreenRow& row : table)
        for (char key : row.onMenu == Screen::MainMenu ? row.menu.keys : "")
            EXPECT_EQ(shell::menuTransfer(table, std::string(1, key)), row.id)
                << cp437::toUtf8(std::string(1, key));
    for (const std::string& key : kFreeKeys)
        EXPECT_EQ(shell::menuTransfer(table, key), Screen::ExitConfirmation) << cp437::toUtf8(key);

    // The keys the footer and the guide name.
    const struct {
        std::string key;
        Screen next;
    } named[] = {
        {"f", Screen::ColourSelection},   {"F", Screen::ColourSelection},
        {"\r", Screen::ExitConfirmation}, {"0", Screen::ExitConfirmation},
        {"1", Screen{"lesson1"}},         {"9", Screen{"lesson9"}},
    };
    for (const auto& c : named)
        EXPECT_EQ(shell::menuTransfer(table, c.key), c.next) << cp437::toUtf8(c.key);

    // Without a row for the exit question, a key of no row keeps the menu.
    EXPECT_EQ(shell::menuTransfer(table.first(1), "x"), std::nullopt);
}

// A screen is one row: the menu draws its entry and any of its keys, a
// letter as well as a digit, opens it.
TEST(MainMenu, DrawsTheEntryOfANewRowAndOpensItByEachOfItsKeys) {
    constexpr std::string_view kOpened = "opened";
    const auto opened = [](screens::App& app) {
        app.m.drawText(400, 10, 1, 31, 1, kOpened);
        return Screen::End;
    };
    const screens::ScreenRow rows[] = {
        {.id = Screen::MainMenu, .run = shell::mainMenu},
        {.id = {"extra"},
         .run = opened,
         .menu = {.lines = {{30, 240, 31, "*  Zusatz"}, {35, 252, 35, "   zweite Zeile"}},
                  .keyLabel = "=   u",
                  .keys = "uU"}},
    };
    for (const char* key : {"u", "U"}) {
        const auto result =
            headless::runScript(headless::parseScript({key}), {}, [&](gfx::Machine& m) {
                screens::App app(m, rows);
                program::runScreens(app, Screen::MainMenu);
                return 0;
            });
        const auto menu = afterKey(result.trace, -1);
        const auto* line = findText(menu, "   zweite Zeile");
        const auto* label = findText(menu, "=   u");
        ASSERT_NE(findText(menu, "*  Zusatz"), nullptr);
        ASSERT_NE(line, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::pair(line->x, line->y), std::pair(35, 252));
        EXPECT_EQ(line->font, 35);
        EXPECT_EQ(std::pair(label->x, label->y), std::pair(470, 252)) << "on the last line";
        EXPECT_NE(findText(afterKey(result.trace, 0), kOpened), nullptr) << key;
    }
}

// The key is read at once, then one more blink cycle runs before the next
// screen starts.
TEST(MainMenu, AKeyTakesEffectAfterOneFurtherBlinkCycle) {
    const struct {
        const char* token;
        std::string_view firstText;
    } cases[] = {
        {"F", kColourSelectionFirstLine},
        {"f", kColourSelectionFirstLine},
        {"RET", kExitQuestion},
        {"0", kExitQuestion},
        {"ESC", kExitQuestion},
        {"SPACE", kExitQuestion},
        {"UP", kExitQuestion},
        {"x", kExitQuestion},  // a free key, see kFreeKeys
    };
    for (const auto& c : cases) {
        const auto result = testing_support::runProgram({c.token});
        const auto after = afterKey(result.trace, 0);
        ASSERT_GE(after.size(), 3u) << c.token;
        EXPECT_EQ(after[0].text, "?") << c.token;
        EXPECT_EQ(after[1].text, "¿"_cp) << c.token;
        EXPECT_EQ(countOp(after, "clearScreen"), 0) << c.token;
        EXPECT_NE(findText(after, c.firstText), nullptr) << c.token;
    }
}

TEST(MainMenu, PromptBlinksAsCellTextAtRow9Column70) {
    const auto before = afterKey(testing_support::runProgram({"wait=2"}).trace, -1);
    int prompts = 0;
    for (const auto& r : before) {
        if (r.op != "printText") continue;
        SCOPED_TRACE(testing::Message() << "prompt " << prompts << ": " << r);
        EXPECT_EQ(r.row, 9);
        EXPECT_EQ(r.col, 70);
        EXPECT_EQ(r.colour, 8);
        EXPECT_EQ(r.text, prompts % 2 == 0 ? "?" : "¿"_cp);
        ++prompts;
    }
    EXPECT_GE(prompts, 6);  // 0.4 s a cycle
}

TEST(MainMenu, FooterCaptionPutsTheCircledRIntoTheBlanksBehindTheName) {
    const gfx::FontKit& kit = testing_support::programFonts();
    const auto menu = afterKey(testing_support::runProgram({}).trace, -1);
    const auto* caption = findText(menu, "ein »Varnelli  «- Programm"_cp);
    const auto* circledR = findText(menu, "\x0d");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(circledR, nullptr);
    EXPECT_EQ(circledR->y, 466);
    EXPECT_EQ(circledR->x, 221 + kit.textWidth(31, 1, "ein »Varnelli"_cp));
    // The glyph itself ends before the caption goes on with "«".
    EXPECT_LE(circledR->x + kit.textWidth(31, 0, "\x0d"),
              caption->x + kit.textWidth(31, 1, "ein »Varnelli  "_cp));
}

TEST(MainMenu, VersionTagFitsTheEightyFourPixelsAtTheRightOfTheFooter) {
    const shell_test::Records beforeKeys = afterKey(testing_support::runProgram({}).trace, -1);
    const auto* tag = findText(beforeKeys, screens::footerVersionTag);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->x, 555);
    EXPECT_EQ(tag->y, 466);
    EXPECT_LE(testing_support::programFonts().textWidth(31, 1, screens::footerVersionTag), 84);
}

}  // namespace

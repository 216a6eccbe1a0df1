#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "screens/globals.h"
#include "shell/main_menu.h"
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

TEST(MenuTransfer, LettersFirstThenTheKeyValueWithNonDigitsCountingAsZero) {
    const struct {
        std::string key;
        std::optional<Screen> next;
    } cases[] = {
        {"f", Screen::ColourSelection},
        {"F", Screen::ColourSelection},
        {"\r", Screen::ExitConfirmation},
        {"0", Screen::ExitConfirmation},
        {"x", Screen::ExitConfirmation},
        {"c", Screen::ExitConfirmation},
        {" ", Screen::ExitConfirmation},
        {"\x1b", Screen::ExitConfirmation},
        {gfx::key::Up, Screen::ExitConfirmation},
        {gfx::key::function(3), Screen::ExitConfirmation},
        {"1", Screen{"lesson1"}},
        {"2", Screen{"lesson2"}},
        {"3", Screen{"lesson3"}},
        {"4", Screen{"lesson4"}},
        {"5", Screen{"lesson5"}},
        {"6", Screen{"lesson6"}},
        {"7", Screen{"lesson7"}},
        {"8", Screen{"lesson8"}},
        {"9", Screen{"lesson9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::menuTransfer(program::screenTable(), c.key), c.next)
            << cp437::toUtf8(c.key);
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
        {"x", kExitQuestion},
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

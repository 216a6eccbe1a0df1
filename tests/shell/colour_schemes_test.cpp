/*
 * Runs the program with scripted keys and checks which colour scheme is in force afterwards and
 * how the screen shows it. The tests cut the trace with afterKey, where keys count from 0 and -1
 * means the records before the first key, then look at texts, pixels and palette registers. Pixels
 * hold colour indexes, so index 0 looks white or black depending on what register 0 holds.
 */
#include <gtest/gtest.h>

#include "shell/colour_schemes.h"
#include "tests/shell/shell_trace.h"
#include "tests/support/screen_run.h"

namespace {

using shell_test::afterKey;
using shell_test::countOp;
using shell_test::findText;

const std::string_view kEndEntry = "*  ENDE                            "_cp;
const std::string_view kTitle =
    ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp;

// The menu as drawn after start-up (scheme c) and after choosing each scheme
// in the colour selection.
TEST(ColourSchemes, TheMenuIsDrawnInTheChosenScheme) {
    const struct {
        std::vector<std::string> tokens;
        const screens::ColourScheme& scheme;
        int backgroundCode;  // palette register 0
        int titleBar, footerBar, text, titleText;
    } cases[] = {
        {{}, shell::kSchemeWhiteColour, 63, 9, 15, 8, 15},
        {{"f", "c"}, shell::kSchemeWhiteColour, 63, 9, 15, 8, 15},
        {{"f", "RET"}, shell::kSchemeFullColour, 7, 1, 1, 15, 15},
        {{"f", "f"}, shell::kSchemeBlackColour, 0, 1, 0, 15, 15},
        {{"f", "s"}, shell::kSchemeWhiteMono, 63, 15, 15, 8, 8},
        {{"f", "w"}, shell::kSchemeBlackMono, 0, 0, 0, 15, 15},
    };
    for (const auto& c : cases) {
        const std::string name = c.tokens.empty() ? "start-up" : c.tokens.back();
        screens::ColourScheme inForce;
        const auto result = shell_test::runKeepingScheme(c.tokens, inForce);
        EXPECT_EQ(inForce, c.scheme) << name;
        // The cast comes before the subtraction so that start-up, with no tokens, gives -1 and not
        // a wrapped unsigned value; {"f", "c"} gives 1, the records after the second key.
        const auto menu = afterKey(result.trace, int(c.tokens.size()) - 1);
        ASSERT_EQ(countOp(menu, "clearScreen"), 1) << name;
        // The background differs between schemes in this register and not in the pixel, which is
        // expected to be index 0 in every case.
        EXPECT_EQ(result.surface.palette.reg[0], c.backgroundCode) << name;
        EXPECT_EQ(result.surface.at(320, 250), 0) << name;  // the screen background
        EXPECT_EQ(result.surface.at(5, 8), c.titleBar) << name;
        EXPECT_EQ(result.surface.at(100, 471), c.footerBar) << name;
        EXPECT_EQ(result.surface.at(0, 200), c.text) << name;  // frame line
        ASSERT_NE(findText(menu, kEndEntry), nullptr) << name;
        EXPECT_EQ(findText(menu, kEndEntry)->colour, c.text) << name;
        EXPECT_EQ(findText(menu, kTitle)->colour, c.titleText) << name;
    }
}

TEST(ColourSelection, EchoesTheKeyAtRow27Column73) {
    const auto result = testing_support::runProgram({"f", "w"});
    const auto afterChoice = afterKey(result.trace, 1);
    const auto* echo = findText(afterChoice, "w");
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->op, "printText");
    // Cells are 8 by 16 pixels and count from 1, so this one starts at x 576, y 416, below and to
    // the right of the prompt at (560, 390).
    EXPECT_EQ(echo->row, 27);
    EXPECT_EQ(echo->col, 73);
}

TEST(ColourSelection, PromptBlinksRedAndLightGreenBesideTheRows) {
    const auto result = testing_support::runProgram({"f", "SPACE"});
    const auto selection = afterKey(result.trace, 0);
    std::vector<std::pair<std::string, int>> prompt;
    for (const auto& r : selection)
        if (r.op == "drawText" && r.y == 390 && r.x == 560) prompt.emplace_back(r.text, r.colour);
    // One blink cycle is four records, as each sign is drawn in its colour and then again in index
    // 15 to put it out. The assertion stops the test before the indexing below could run past the
    // end.
    ASSERT_GE(prompt.size(), 4u);
    // Scheme c: red is index 12, light green index 2, the background 15.
    EXPECT_EQ(prompt[0], (std::pair<std::string, int>{"?", 12}));
    EXPECT_EQ(prompt[1], (std::pair<std::string, int>{"?", 15}));
    EXPECT_EQ(prompt[2], (std::pair<std::string, int>{std::string("¿"_cp), 2}));
    EXPECT_EQ(prompt[3], (std::pair<std::string, int>{std::string("¿"_cp), 15}));
}

TEST(ColourSelection, CapitalsAndOtherKeysKeepTheSchemeInForce) {
    for (const char* key : {"C", "F", "S", "W", "x", "SPACE"}) {
        screens::ColourScheme inForce;
        // Scheme w is chosen first because it differs from the start-up scheme, so falling back to
        // that would show. Comparing inForce is what catches "F" being taken for "f": both black
        // schemes have 0 in register 0.
        const auto result = shell_test::runKeepingScheme({"f", "w", "f", key}, inForce);
        EXPECT_EQ(inForce, shell::kSchemeBlackMono) << key;
        EXPECT_EQ(result.surface.palette.reg[0], 0) << key;
        EXPECT_EQ(countOp(afterKey(result.trace, 3), "clearScreen"), 1) << key;  // the menu again
    }
}

}  // namespace

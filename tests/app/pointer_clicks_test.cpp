// Clicks and taps through the whole program: a click on what the screen
// shows as a key does what that key does, a click elsewhere does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/screen_run.h"

namespace {

using testing_support::runProgram;

gfx::Surface screenAfter(const std::vector<std::string>& tokens) {
    return runProgram(tokens).surface;
}

bool sameScreen(const gfx::Surface& a, const gfx::Surface& b) {
    return a.pixels == b.pixels && a.palette.reg == b.palette.reg;
}

// Each click against the key it stands for, on screens reached by keys.
TEST(PointerClicks, AClickDoesWhatItsKeyDoes) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string click, key;
    };
    const Case cases[] = {
        {"the menu, the key label of lesson 9", {}, "click=490,200", "9"},
        {"the menu, the text of lesson 2's entry", {}, "click=200,60", "2"},
        {"the menu, lesson 5 below lesson 4's heading", {}, "click=300,141", "5"},
        {"the menu, the colour selection", {}, "click=120,284", "f"},
        {"the menu, the general notes (a trapped key)", {}, "click=120,304", "F1"},
        {"lesson 9, the key cap of UP", {"9"}, "click=228,471", "UP"},
        {"lesson 9, the key cap of RIGHT", {"9", "UP"}, "click=409,470", "RIGHT"},
        {"lesson 9, its RETURN hint", {"9"}, "click=480,470", "RET"},
        {"lesson 6, the F4 hint", {"6"}, "click=190,470", "F4"},
        {"colour selection, the line of s", {"f"}, "click=100,410", "s"},
        {"colour selection, the RETURN line", {"f"}, "click=520,365", "RET"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> clicked = c.before, typed = c.before;
        clicked.push_back(c.click);
        typed.push_back(c.key);
        const gfx::Surface before = screenAfter(c.before);
        const gfx::Surface byKey = screenAfter(typed);
        EXPECT_FALSE(sameScreen(before, byKey)) << c.what << ": the key changes nothing";
        EXPECT_TRUE(sameScreen(screenAfter(clicked), byKey)) << c.what;
    }
}

TEST(PointerClicks, TheExitQuestionTakesItsAnswersAndNothingElse) {
    EXPECT_TRUE(runProgram({"RET", "click=385,446"}).programEnded);   // "j"
    EXPECT_TRUE(runProgram({"RET", "click=430,446"}).programEnded);   // the RETURN symbol
    EXPECT_FALSE(runProgram({"RET", "click=300,446"}).programEnded);  // "verlassen"
    // "n" goes back to the menu, whose screen is the one at the start.
    const auto no = runProgram({"RET", "click=468,446"});
    EXPECT_FALSE(no.programEnded);
    EXPECT_TRUE(sameScreen(no.surface, screenAfter({})));
}

// Clicks beside every key leave the screen as it is: the title, a
// separator, the bar's words without a key.
TEST(PointerClicks, ClicksBesideTheKeysTypeNothing) {
    for (const char* miss : {"click=300,5", "click=260,470", "click=30,470", "click=639,479"}) {
        EXPECT_TRUE(sameScreen(screenAfter({"9", miss}), screenAfter({"9"}))) << miss;
    }
}

}  // namespace

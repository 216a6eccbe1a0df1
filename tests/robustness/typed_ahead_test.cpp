// Keys typed ahead, while a screen is still opening: each must be handled
// once the screen is ready exactly as if it had been pressed then. The
// same keys are typed twice, once handed over only when the program asks
// for one and once at their own time whether it asks or not, and both runs
// must end on the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "app/screen_table.h"
#include "platform/headless/script.h"
#include "tests/support/menu_ways.h"

namespace {

using Tokens = std::vector<std::string>;

headless::ScriptResult run(const Tokens& tokens, bool typeAhead) {
    headless::ScriptOptions options;
    options.typeAhead = typeAhead;
    // Typed ahead, the keys come faster than a blink of the menu's prompt.
    options.gapSeconds = typeAhead ? 0.1 : 0.5;
    return headless::runScript(headless::parseScript(tokens), options, program::runProgram);
}

// What the screen shows at the end, as text: the last text drawn at each
// place since the last clearScreen. The blinking prompts are left out (their
// phase depends on the pace), and so is the path by which a state was
// reached (two trapped keys typed at once are redrawn once).
std::set<std::string> finalTexts(const headless::ScriptResult& result) {
    using Place = std::tuple<std::string, int, int, int, int, int>;
    std::map<Place, std::string> shown;
    for (const gfx::TraceRecord& r : result.trace.records()) {
        if (r.op == "clearScreen") shown.clear();
        if (r.op != "drawText" && r.op != "printText") continue;
        if (r.text == "?" || r.text == "\xa8") continue;  // the prompt's two phases
        std::ostringstream record;
        record << r;
        shown[{r.op, r.x, r.y, r.row, r.col, r.font}] = record.str();
    }
    std::set<std::string> texts;
    for (const auto& [place, record] : shown) texts.insert(record);
    return texts;
}

// The texts only one of a and b shows.
std::vector<std::string> onlyInOne(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> differ;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                  std::back_inserter(differ));
    return differ;
}

void expectSameEnd(const Tokens& tokens) {
    const headless::ScriptResult paced = run(tokens, false);
    const headless::ScriptResult typedAhead = run(tokens, true);
    EXPECT_EQ(onlyInOne(finalTexts(typedAhead), finalTexts(paced)), std::vector<std::string>{});
    EXPECT_EQ(typedAhead.programEnded, paced.programEnded);
}

// The key the lessons 2, 8 and 9 were seen to lose: ↑ 150 ms after the
// menu key raises the amplitude instead of starting the way out.
TEST(TypedAhead, ACursorKeyTypedWhileLesson9OpensRaisesTheAmplitude) {
    const auto result = run({"9", "UP"}, true);
    bool raised = false;
    for (const gfx::TraceRecord& r : result.trace.records()) {
        EXPECT_FALSE(r.op == "drawText" && r.y == 466 && r.x == 222) << "the caption: " << r;
        raised = raised || r.text.find("25.5Vss") != std::string::npos;
    }
    EXPECT_TRUE(raised);
}

// Every screen the menu opens, with each key that does something there or
// ends it, typed while the screen is still opening.
TEST(TypedAhead, AKeyTypedWhileAScreenOpensActsAsIfPressedOnceItIsReady) {
    const char* keys[] = {"UP",  "DOWN", "LEFT", "RIGHT", "F1", "F2", "F3", "F4", "F5",
                          "RET", "ESC",  "a",    "d",     "h",  "m",  "n",  "s",  "0"};
    for (const screens::ScreenRow& row : program::screenTable()) {
        const auto ways = testing_support::tokenWaysTo(row);
        if (ways.empty()) continue;
        for (const char* key : keys) {
            Tokens tokens = ways.front();
            tokens.push_back(key);
            SCOPED_TRACE(tokens.front() + " " + tokens.back());
            expectSameEnd(tokens);
        }
    }
}

// Several keys typed ahead inside a screen and its modes: each waits for
// the state the one before it leads to.
TEST(TypedAhead, KeysTypedAheadInsideAScreenEachMeetTheStateTheKeyBeforeLeft) {
    const Tokens cases[] = {
        {"9", "UP", "UP", "LEFT"},     {"8", "F3", "DOWN", "RIGHT"},
        {"2", "DOWN", "RIGHT", "F5"},  {"7", "F3", "LEFT", "F4", "UP"},
        {"4", "a", "LEFT", "LEFT"},    {"4", "n", "UP", "RET", "s"},
        {"5", "d", "DOWN", "DOWN"},    {"3", "d", "7", "7", "RET"},
        {"6", "DOWN", "F4", "4", "2"}, {"f", "s", "1"},
        {"0", "n", "9", "UP"},         {"F1", "x", "2", "LEFT"},
    };
    for (const Tokens& tokens : cases) {
        std::string name;
        for (const std::string& t : tokens) name += t + ' ';
        SCOPED_TRACE(name);
        expectSameEnd(tokens);
    }
}

}  // namespace

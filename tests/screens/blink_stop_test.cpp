// F9 stops the blinking of every prompt style (the prompt shows "?"
// steadily, and the screen waits without drawing) and starts it again; the
// keys of the screen work as before meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/support/screen_run.h"

namespace {

// The blink's second glyph, drawn or printed, between the key records
// `from` and `to` (counted from 0; -1: the end).
int invertedMarks(const gfx::Trace& trace, int from, int to) {
    int keys = -1, marks = 0;
    for (const gfx::TraceRecord& r : trace.records()) {
        if (r.op == "key") ++keys;
        if (keys == to) break;
        if (keys >= from && r.text == "\xA8") ++marks;
    }
    return marks;
}

TEST(BlinkStop, TheBlinkKeyStopsEveryPromptAndStartsItAgain) {
    const struct {
        const char* screen;
        std::vector<std::string> opening;
    } cases[] = {
        {"the main menu (cell text)", {}},
        {"the colour selection (glyphs erased)", {"f"}},
        {"lesson 3's choice (glyphs on a cleared box)", {"3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::vector<std::string> tokens = c.opening;
        const int stop = static_cast<int>(tokens.size());
        for (const char* t : {"F9", "wait=3", "F9", "wait=2", "F9"}) tokens.emplace_back(t);
        const auto result = testing_support::runProgram(tokens);
        EXPECT_EQ(invertedMarks(result.trace, stop, stop + 1), 0) << "stopped";
        EXPECT_GE(invertedMarks(result.trace, stop + 1, stop + 2), 2) << "blinking again";
    }
}

TEST(BlinkStop, TheScreensKeysWorkWhileTheBlinkingStands) {
    const auto result = testing_support::runProgram({"F9", "f"});
    bool opened = false;
    for (const gfx::TraceRecord& r : result.trace.records())
        if (cp437::toUtf8(r.text).starts_with("* Farbdarstellung in vollen Farben")) opened = true;
    EXPECT_TRUE(opened);
}

}  // namespace

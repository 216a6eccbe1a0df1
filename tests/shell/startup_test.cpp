/*
 * Checks what start-up does when its graphics buffer is refused, by making allocations fail and
 * then reading the trace of the headless run. One refusal must pass unnoticed up to the main menu.
 * Two must end the program with a non-zero status and two messages, shown on the screen or handed
 * to the report's terminal function.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "tests/shell/shell_trace.h"

namespace {

using shell_test::countOp;

const std::string_view kBufferMissing =
    "LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN."_cp;
const std::string_view kBufferAdvice =
    "ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES."_cp;

headless::ScriptResult startWithFailingAllocations(int failures,
                                                   const std::vector<std::string>& tokens,
                                                   const shell::StartUpFailureReport& report = {}) {
    return headless::runScript(headless::parseScript(tokens), {}, [&](gfx::Machine& m) {
        // Set before the program starts, so that the refusals hit start-up's own requests.
        m.kit().failNextAllocations(failures);
        return program::runProgramWith(m, report);
    });
}

TEST(StartUp, OneFailedBufferRequestIsFollowedByASecondOne) {
    const auto result = startWithFailingAllocations(1, {});
    EXPECT_EQ(countOp(result.trace.records(), "beep"), 0);
    EXPECT_EQ(countOp(result.trace.records(), "clearScreen"), 1);  // the main menu
}

TEST(StartUp, WithoutABufferItBeepsShowsBothMessagesAndEndsAtTheFirstKey) {
    const auto result = startWithFailingAllocations(2, {"x", "f"});
    EXPECT_TRUE(result.programEnded);
    EXPECT_NE(result.exitStatus, 0);
    const auto& r = result.trace.records();
    // The second key, "f", leaves no record, because "x" has already ended the run.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].op, "beep");
    EXPECT_EQ(r[1].op, "printText");
    EXPECT_EQ(r[1].text, kBufferMissing);
    EXPECT_EQ(std::pair(r[1].row, r[1].col), std::pair(1, 1));
    // Directly behind the first message, on the same line.
    EXPECT_EQ(r[2].text, kBufferAdvice);
    // The first message fills columns 1 to 74, so the next free one is 75.
    EXPECT_EQ(std::pair(r[2].row, r[2].col), std::pair(1, 75));
    EXPECT_EQ(r[3].op, "key");
    EXPECT_EQ(r[4].op, "exit");
}

TEST(StartUp, ADesktopWithoutAWindowGetsTheMessagesForTheTerminal) {
    std::string terminal;
    shell::StartUpFailureReport report;
    // Appending gives the same text whether the messages arrive in one call or in two.
    report.showOnTerminal = [&](const std::string& text) { terminal += text; };
    report.waitForKey = false;
    const auto result = startWithFailingAllocations(2, {}, report);
    EXPECT_TRUE(result.programEnded);
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(terminal,
              "LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.\n"
              "ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES.\n");
    EXPECT_EQ(countOp(result.trace.records(), "beep"), 1);
}

}  // namespace

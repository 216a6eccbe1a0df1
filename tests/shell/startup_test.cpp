#include <gtest/gtest.h>

#include "shell/program.h"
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
        m.kit().failNextAllocations(failures);
        return shell::runProgramWith(m, report);
    });
}

TEST(StartUp, OneFailedBufferRequestIsFollowedByASecondOne) {
    const auto result = startWithFailingAllocations(1, {});
    EXPECT_EQ(countOp(result.trace.records(), "beep"), 0);
    EXPECT_EQ(countOp(result.trace.records(), "clearScreen"), 1);  // the main menu
}

}  // namespace

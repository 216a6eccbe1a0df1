#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/script.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int runBinary(const std::string& args) {
    const std::string command = std::string(DIGITRANS_SCRIPT_BINARY) + " " + args + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScriptTokens, KnownTokensParseAndUnknownOnesAreRefused) {
    const auto steps =
        headless::parseScript({"a", "ä", "RET", "F12", "SPACE", "wait=1.5", "shot=x.png"});
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[1].key.code, 0x84);
    EXPECT_EQ(steps[2].key.code, 13);
    EXPECT_TRUE(steps[3].key.extended);
    EXPECT_EQ(steps[3].key.code, 134);
    EXPECT_EQ(steps[5].seconds, 1.5);
    EXPECT_EQ(steps[6].file, "x.png");
    for (const char* bad : {"ab", "F13", "wait=", "wait=-1", "wait=x", "shot=", "€", ""})
        EXPECT_THROW(headless::parseScript({bad}), headless::ScriptError) << bad;
}

TEST(ScriptTime, KeysComeOneGapApartAndTheRunEndsOneGapAfterTheLast) {
    std::vector<double> times;
    const auto result = headless::runScript(headless::parseScript({"a", "wait=2", "b"}),
                                            {.gapSeconds = 0.5}, [&](gfx::Machine& m) {
                                                for (;;) {
                                                    m.waitAndReadKey();
                                                    times.push_back(m.now());
                                                }
                                                return 0;
                                            });
    EXPECT_FALSE(result.programEnded);
    EXPECT_EQ(times, (std::vector<double>{0.5, 3.0}));
    EXPECT_DOUBLE_EQ(result.virtualSeconds, 3.5);
}

TEST(ScriptTime, APollThatDoesNotWaitGetsTheKeyOnceItIsDue) {
    double arrival = 0;
    headless::runScript(headless::parseScript({"a"}), {.gapSeconds = 0.5}, [&](gfx::Machine& m) {
        while (!m.keyWaiting()) {
        }
        arrival = m.now();
        return 0;
    });
    EXPECT_NEAR(arrival, 0.5, 0.0015);
}

TEST(ScriptRunner, UnknownTokenExitsWithStatusTwoAndRunsNothing) {
    const testing_support::TempDir temp("digitrans-script-test-unknown");
    const fs::path& dir = temp.path();
    const fs::path png = dir / "never.png";
    EXPECT_EQ(runBinary("--png " + png.string() + " a NOSUCHKEY"), 2);
    EXPECT_FALSE(fs::exists(png));
}

TEST(ScriptRunner, SameTokensGiveByteIdenticalPngAndTrace) {
    const testing_support::TempDir temp("digitrans-script-test-determinism");
    const fs::path& dir = temp.path();
    std::string png[2], trace[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path p = dir / ("run" + std::to_string(i) + ".png");
        const fs::path t = dir / ("run" + std::to_string(i) + ".jsonl");
        ASSERT_EQ(
            runBinary("--png " + p.string() + " --trace " + t.string() +
                      " -- f RET 2 UP DOWN RIGHT shot=" + (dir / "mid.png").string() + " ESC x"),
            0);
        png[i] = slurp(p);
        trace[i] = slurp(t);
    }
    EXPECT_GT(png[0].size(), 100u);
    EXPECT_EQ(png[0].substr(1, 3), "PNG");
    EXPECT_EQ(png[0], png[1]);
    EXPECT_EQ(trace[0], trace[1]);
    EXPECT_NE(trace[0].find(R"({"op":"key","key":"f"})"), std::string::npos);
}

}  // namespace

// The whole program under many pseudo-random key sequences: every run must
// end normally when its keys are used up (or when the learner confirms the
// exit), throw nothing else and leave a sane screen behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/screen_table.h"
#include "exercises/task.h"
#include "platform/headless/script.h"
#include "tests/robustness/key_sequences.h"
#include "tests/robustness/observed_program.h"
#include "tests/robustness/rough_typist.h"
#include "tests/robustness/run_checks.h"
#include "tests/robustness/watchdog.h"

namespace {

using robustness::screenName;
using screens::Screen;

constexpr uint32_t kSeed = 20261222;
constexpr int kRuns = 2000;

// DIGITRANS_RANDOM_KEYS=SEED[:RUNS] hunts with other sequences than the
// fixed ones, e.g. =7:100000 for a long search.
struct Search {
    uint32_t seed = kSeed;
    int runs = kRuns;
    // Only the fixed sequences are held to the coverage quotas; for others
    // the coverage is a figure to read, and only program faults fail.
    bool fixedSequences = true;
};

// A setting that is not SEED or SEED:RUNS fails the test instead of
// hunting with sequences nobody asked for.
Search search() {
    const char* setting = std::getenv("DIGITRANS_RANDOM_KEYS");
    if (!setting || !*setting) return {};
    const std::string text = setting;
    const auto wholeNumber = [](const std::string& digits, unsigned long long most) {
        if (digits.empty() || digits.size() > 10 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return std::optional<unsigned long long>{};
        const unsigned long long n = std::stoull(digits);
        return n <= most ? std::optional<unsigned long long>{n} : std::nullopt;
    };
    const std::size_t colon = text.find(':');
    const auto seed = wholeNumber(text.substr(0, colon), UINT32_MAX);
    const auto runs = colon == std::string::npos ? std::optional<unsigned long long>{kRuns}
                                                 : wholeNumber(text.substr(colon + 1), 100'000'000);
    if (!seed || !runs || *runs == 0) {
        ADD_FAILURE() << "DIGITRANS_RANDOM_KEYS must be SEED or SEED:RUNS (whole numbers, RUNS "
                         "at least 1), not '"
                      << text << "'";
        return {0, 0, false};
    }
    const auto s = static_cast<uint32_t>(*seed);
    const int r = static_cast<int>(*runs);
    return {s, r, s == kSeed && r == kRuns};
}

// Far more than any run needs even under the sanitizers; a run that takes
// longer hangs.
constexpr auto kRunTimeLimit = std::chrono::seconds(60);

using Program = std::function<int(gfx::Machine&)>;
using Typist = std::function<headless::ScriptResult(const robustness::KeyRun&, const Program&)>;

headless::ScriptResult typeAsTheRunnerDoes(const robustness::KeyRun& keys, const Program& program) {
    headless::ScriptOptions options;
    options.gapSeconds = keys.gapSeconds;
    return headless::runScript(headless::parseScript(keys.tokens), options, program);
}

// Runs the sequences of the seed, reporting the first few runs that go
// wrong with a command line that repeats them. Only where keys come one at
// a time when the program asks, and not too fast, does a lesson draw the
// same texts before its first key on every visit.
void checkRuns(uint32_t seed, int runs, const Typist& type, bool keysComeWhenAsked,
               bool holdToQuotas) {
    robustness::Watchdog watchdog(kRunTimeLimit);
    robustness::MenuPictures menus;
    robustness::LessonEntries entries;
    robustness::KeySequences sequences(seed);
    std::map<Screen, int> runsVisiting, keysTaken;
    std::set<std::string> exerciseTitles;
    int failures = 0;

    for (int run = 0; run < runs && failures < 5; ++run) {
        const robustness::KeyRun keys = sequences.next();
        const std::string script = robustness::asCommandLine(keys);
        watchdog.starting(script);
        robustness::RunRecord record;
        std::vector<std::string> faults;
        try {
            const auto result = type(keys, [&](gfx::Machine& m) {
                return robustness::observedProgram(
                    m, record, menus,
                    keysComeWhenAsked && keys.gapSeconds >= 0.5 ? &entries : nullptr);
            });
            faults = robustness::finishedRunFaults(result, keys);
        } catch (const std::exception& e) {
            faults.push_back(std::string("threw: ") + e.what());
        } catch (...) {
            faults.push_back("threw something that is not an exception");
        }
        faults.insert(faults.end(), record.brokenFrames.begin(), record.brokenFrames.end());
        faults.insert(faults.end(), record.textFaults.begin(), record.textFaults.end());
        exerciseTitles.insert(record.exerciseTitles.begin(), record.exerciseTitles.end());
        for (const auto& [screen, taken] : record.keysTaken) {
            ++runsVisiting[screen];
            keysTaken[screen] += taken;
        }
        if (!faults.empty()) {
            ++failures;
            std::string all;
            for (const auto& f : faults) all += "\n  " + f;
            ADD_FAILURE() << "seed " << seed << ", run " << run << ":" << all << "\n"
                          << (keysComeWhenAsked ? "" : "typed ahead, with these keys: ") << script;
        }
    }

    // The bias must really take the runs into every screen and keep them
    // in the interactive lessons for a good many keys, or the test proves
    // little. Every screen that a menu key opens counts. The fixed
    // sequences show that the bias works; other seeds reach about as far,
    // give or take chance, and print how far.
    std::printf("seed %u, %d runs: runs visiting and keys taken per screen\n", seed, runs);
    for (const screens::ScreenRow& row : program::screenTable()) {
        if (row.menu.keys.empty()) continue;
        const Screen s = row.id;
        std::printf("  %-20s %6d %8d\n", screenName(s).c_str(), runsVisiting[s], keysTaken[s]);
        if (!holdToQuotas) continue;
        EXPECT_GE(runsVisiting[s], runs / 20) << screenName(s);
        const bool takesFewKeys = s == Screen{"lesson1"} || s == Screen::ColourSelection ||
                                  s == Screen::ExitConfirmation || s == Screen::FurtherTopics;
        if (!takesFewKeys) {
            EXPECT_GE(keysTaken[s], runs / 8) << screenName(s);
        }
    }
    // Every kind of exercise at every level, where keys come one at a time
    // (typed ahead, a burst may lose the kind's key in a full buffer).
    constexpr std::size_t kKindsAndLevels = exercises::kKinds.size() * exercises::kLevelCount;
    std::printf("  exercise kinds and levels met: %zu of %zu\n", exerciseTitles.size(),
                kKindsAndLevels);
    if (holdToQuotas && keysComeWhenAsked) {
        EXPECT_EQ(exerciseTitles.size(), kKindsAndLevels);
    }
}

TEST(RandomKeys, EveryRunEndsNormallyAndLeavesASaneScreen) {
    const Search s = search();
    checkRuns(s.seed, s.runs, typeAsTheRunnerDoes, true, s.fixedSequences);
}

// Keys typed ahead, in bursts and during pauses: the buffer fills and
// overflows, and screens start with keys already waiting.
TEST(RandomKeys, KeysTypedAheadOrInBurstsAreHandledAsWell) {
    const Search s = search();
    checkRuns(s.seed + 1, s.runs / 2, robustness::typeRoughly, false, s.fixedSequences);
}

}  // namespace

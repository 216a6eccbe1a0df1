// The whole program on the headless platform with keys the fuzzer chooses:
// the first byte picks the pace, each further byte a key (or, for the top
// values, a pause). The robustness test's checks are the oracle: the run
// must end normally when its keys are used up, leave a sane screen and
// trace, and show the menu and every lesson the same way on each visit. A
// step budget cuts off a run that would never end; that is a fault too.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/headless/script.h"
#include "tests/robustness/key_sequences.h"
#include "tests/robustness/observed_program.h"
#include "tests/robustness/run_checks.h"

namespace {

// Far more calls into the platform than the longest input takes.
constexpr long long kStepBudget = 20'000'000;

constexpr double kGaps[] = {0.5, 0.5, 0.5, 0.1, 0.02, 0, 2, 1};
constexpr uint8_t kFirstPause = 248;

robustness::KeyRun keysOf(const uint8_t* data, std::size_t size) {
    robustness::KeyRun run;
    if (size == 0) return run;
    run.gapSeconds = kGaps[data[0] % std::size(kGaps)];
    const auto& tokens = robustness::allKeyTokens();
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] >= kFirstPause)
            run.tokens.push_back("wait=" + std::to_string(2 * (data[i] - kFirstPause + 1)));
        else
            run.tokens.push_back(tokens[data[i] % tokens.size()]);
    }
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const robustness::KeyRun keys = keysOf(data, size);
    robustness::RunRecord record;
    robustness::MenuPictures menus;
    robustness::LessonEntries entries;
    std::vector<std::string> faults;
    try {
        headless::ScriptOptions options;
        options.gapSeconds = keys.gapSeconds;
        options.stepLimit = kStepBudget;
        const auto result =
            headless::runScript(headless::parseScript(keys.tokens), options, [&](gfx::Machine& m) {
                return robustness::observedProgram(m, record, menus,
                                                   keys.gapSeconds >= 0.5 ? &entries : nullptr);
            });
        faults = robustness::finishedRunFaults(result, keys);
    } catch (const std::exception& e) {
        faults.push_back(std::string("threw: ") + e.what());
    }
    faults.insert(faults.end(), record.brokenFrames.begin(), record.brokenFrames.end());
    faults.insert(faults.end(), record.textFaults.begin(), record.textFaults.end());
    if (faults.empty()) return 0;
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    fuzzing::fail("the run went wrong:" + all + "\nkeys: " + robustness::asCommandLine(keys));
}

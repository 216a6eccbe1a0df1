// The answer checker against the task generator: a task of any kind and
// level drawn from the input's first bytes, the rest typed as its answer.
// The right answer as the result table shows it is always right, the same
// answer with one digit changed never is, and whatever is typed gets a
// verdict, with a hint exactly when it is malformed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "exercises/answer_check.h"
#include "exercises/kind_tasks.h"
#include "exercises/task_random.h"
#include "fuzz/fuzz_check.h"

namespace {

using exercises::Verdict;

// The right answer typed as the result table shows it (for S/N the first
// of its two rules).
std::string typedForm(const exercises::Task& t) {
    const auto cut = t.rightText.find(" oder ");
    return cut == std::string::npos ? t.rightText : t.rightText.substr(0, cut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto kind =
        exercises::kKinds[in.ConsumeIntegralInRange<std::size_t>(0, exercises::kKinds.size() - 1)];
    const int level = in.ConsumeIntegralInRange(1, exercises::kLevelCount);
    exercises::TaskRandom random(in.ConsumeIntegral<uint32_t>());
    const exercises::Task task = exercises::randomTask(kind, level, random);
    const std::size_t changedDigit = in.ConsumeIntegral<uint8_t>();
    const std::string typed = in.ConsumeRemainingBytesAsString();

    const std::string right = typedForm(task);
    fuzzing::check(exercises::checkAnswer(task.answer, right).verdict == Verdict::Right,
                   "the right answer is not right");

    // One digit of the right answer changed: another number, never right.
    if (!task.answer.alternative) {
        std::string changed = right;
        std::size_t digits = 0;
        for (char& c : changed)
            if (c >= '0' && c <= '9' && digits++ == changedDigit % 8)
                c = static_cast<char>('0' + (c - '0' + 1) % 10);
        if (changed != right)
            fuzzing::check(exercises::checkAnswer(task.answer, changed).verdict != Verdict::Right,
                           "an answer with a digit changed is right");
    }

    const exercises::Checked checked = exercises::checkAnswer(task.answer, typed);
    fuzzing::check((checked.verdict == Verdict::Malformed) == !checked.hint.empty(),
                   "a hint without a malformed answer, or none with one");
    return 0;
}

// The exercises' redraws: a key typed into a task's answer line, and the
// verdict of a wrong answer with its worked solution (the longest ones of
// their kinds: 2047 by repeated division, a division of 255 by 1 in eight
// steps). Both must be far below a frame.
#include <benchmark/benchmark.h>

#include "exercises/answer_line.h"
#include "exercises/round.h"
#include "exercises/task_drawing.h"
#include "tests/support/started_app.h"

namespace {

exercises::TaskResult wrongAnswerTo(exercises::Kind kind, int level, std::string_view id) {
    for (int number = 0;; ++number)
        for (const exercises::Task& t : exercises::generateRound(kind, level, number, 20))
            if (t.id == id) return {.task = t, .answer = "1", .right = false};
}

void BM_KeyInATask(benchmark::State& state) {
    testing_support::StartedApp b;
    const exercises::Round round(exercises::Kind::DecimalToDual, 3, 4711, 10, 0);
    exercises::drawTask(b.app, round, 4711);
    exercises::AnswerLine line;
    for (auto _ : state) {
        // A digit, then BACKSPACE: the line stays short, as a pupil's does.
        line.apply(line.text.size() < 11 ? "1" : "\b");
        exercises::drawAnswerLine(b.app, exercises::kLook, line);
    }
}
BENCHMARK(BM_KeyInATask)->Unit(benchmark::kMicrosecond);

void BM_WorkedSolution(benchmark::State& state, exercises::Kind kind, int level, const char* id) {
    testing_support::StartedApp b;
    const exercises::TaskResult wrong = wrongAnswerTo(kind, level, id);
    for (auto _ : state) exercises::drawVerdict(b.app, wrong);
}
BENCHMARK_CAPTURE(BM_WorkedSolution, decimal_to_dual_2047, exercises::Kind::DecimalToDual, 3,
                  "dec-dual/2047")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorkedSolution, division_255_by_1, exercises::Kind::MultiplyDivide, 3,
                  "mul-div/11111111:1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorkedSolution, pcm_sine, exercises::Kind::PcmWord, 3, "pcm/sine/30/20/3")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

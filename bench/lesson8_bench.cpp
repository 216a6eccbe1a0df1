// Redrawing the signals of lesson 8, as every accepted key does.
#include <benchmark/benchmark.h>

#include "lessons/lesson8/disturbed_path.h"
#include "lessons/lesson8/path_signals.h"
#include "tests/support/started_app.h"

namespace {

void BM_PathSignals(benchmark::State& state) {
    testing_support::StartedApp started;
    lesson8::Lesson8 l(started.app);
    l.p.sampleInterval = static_cast<int>(state.range(0));
    for (auto _ : state) lesson8::drawPathSignals(l);
}
BENCHMARK(BM_PathSignals)->Arg(21)->Arg(30);

// A key with noise on the line (+ here): new noise from the generator, the
// decisions and the whole right half, below (3 V) and above (6 V) the
// threshold.
void BM_DisturbedLineKey(benchmark::State& state) {
    testing_support::StartedApp started;
    lesson8::Lesson8 l(started.app);
    lesson8::LineDisturbance d;
    d.on = true;
    d.volts = static_cast<float>(state.range(0));
    for (auto _ : state) lesson8::drawDisturbedPath(l, d);
}
BENCHMARK(BM_DisturbedLineKey)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

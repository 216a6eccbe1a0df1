// Redrawing the signals of lesson 8, as every accepted key does.
#include <benchmark/benchmark.h>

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

}  // namespace

// Redrawing the signals of lesson 8, as every accepted key does.
#include <benchmark/benchmark.h>

#include "gfx/machine.h"
#include "lessons/lesson8/path_signals.h"
#include "shell/startup.h"
#include "tests/support/null_platform.h"

namespace {

void BM_PathSignals(benchmark::State& state) {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    shell::App app{m};
    shell::startUp(app);
    lesson8::Lesson8 l(app);
    l.p.sampleInterval = static_cast<int>(state.range(0));
    for (auto _ : state) lesson8::drawPathSignals(l);
}
BENCHMARK(BM_PathSignals)->Arg(21)->Arg(30);

}  // namespace

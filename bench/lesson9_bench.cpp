// Redrawing the lesson-9 diagrams, as every accepted cursor key does: it
// has to be finished well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "gfx/machine.h"
#include "lessons/lesson9/pcm_diagrams.h"
#include "shell/startup.h"
#include "tests/support/null_platform.h"

namespace {

struct Lesson9Bench {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    shell::App app{m};
    Lesson9Bench() { shell::startUp(app); }
};

// The entry values, and the highest amplitude and frequency.
void BM_PcmDiagrams(benchmark::State& state) {
    Lesson9Bench b;
    lesson9::PcmLesson lesson;
    lesson.amplitude = static_cast<float>(state.range(0));
    lesson.frequency = static_cast<float>(state.range(1)) / 100.0f;
    for (auto _ : state) lesson9::drawPcmDiagrams(b.app, lesson);
}
BENCHMARK(BM_PcmDiagrams)->Args({25, 220})->Args({30, 900})->Unit(benchmark::kMicrosecond);

}  // namespace

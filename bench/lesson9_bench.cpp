// Redrawing the lesson-9 diagrams, as every accepted cursor key does: it
// has to be finished well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "lessons/lesson9/pcm_diagrams.h"
#include "lessons/lesson9/pcm_keys.h"
#include "tests/support/started_app.h"

namespace {

// The entry values, and the highest amplitude and frequency.
void BM_PcmDiagrams(benchmark::State& state) {
    testing_support::StartedApp b;
    lesson9::PcmLesson lesson;
    lesson.amplitude = static_cast<float>(state.range(0));
    lesson.frequency = static_cast<float>(state.range(1)) / 100.0f;
    for (auto _ : state) lesson9::drawPcmDiagrams(b.app, lesson);
}
BENCHMARK(BM_PcmDiagrams)->Args({25, 220})->Args({30, 900})->Unit(benchmark::kMicrosecond);

// A + or - key in the resolution experiment: the key and the redraw with
// the staircase, the figures and the footer, at 8 and at 2 bits.
void BM_ResolutionKey(benchmark::State& state) {
    testing_support::StartedApp b;
    lesson9::PcmLesson lesson;
    const bool more = state.range(0) == 8;
    for (int i = 0; i < 3; ++i) lesson9::takePcmKey(lesson, more ? "+" : "-");
    for (auto _ : state) {
        lesson9::takePcmKey(lesson, more ? "+" : "-");  // stays at its bound
        lesson9::drawPcmDiagrams(b.app, lesson);
    }
}
BENCHMARK(BM_ResolutionKey)->Arg(8)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

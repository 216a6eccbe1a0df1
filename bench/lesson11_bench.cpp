// A key of lesson 11: the key's change and the redraw of the word panel and
// the circles it is followed by, well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "lessons/lesson11/hamming_keys.h"
#include "lessons/lesson11/lesson11_parts.h"
#include "tests/support/started_app.h"

namespace {

// Flipping bit 5 back and forth, in the (7,4) code (one error and none)
// and in the (8,4) code with a second error (two errors, refused).
void BM_HammingKey(benchmark::State& state) {
    testing_support::StartedApp b;
    lesson11::HammingLesson lesson;
    if (state.range(0) == 8) {
        lesson11::applyHammingKey(lesson, "e");
        lesson11::applyHammingKey(lesson, "3");
    }
    for (auto _ : state) {
        lesson11::applyHammingKey(lesson, "5");
        lesson11::drawWordPanel(b.app, lesson);
        lesson11::drawCircles(b.app, lesson);
    }
}
BENCHMARK(BM_HammingKey)->Arg(7)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

// The line-code lesson's redraw after a key: the bits, the clock and all
// five codes with their measures, as after a typed digit or a flipped pulse.
#include <benchmark/benchmark.h>

#include "lessons/lesson10/line_diagrams.h"
#include "lessons/lesson10/line_keys.h"
#include "tests/support/started_app.h"

namespace {

void BM_Lesson10RedrawAfterKey(benchmark::State& state) {
    testing_support::StartedApp b;
    lesson10::LineLesson lesson;
    int step = 0;
    for (auto _ : state) {
        // Another bit turned over and another pulse flipped each time.
        lesson.cursor = step % lesson10::kMaxBits;
        lesson10::toggleBit(lesson);
        lesson10::flipPulse(lesson);
        ++step;
        lesson10::drawLineDiagrams(b.app, lesson);
    }
}
BENCHMARK(BM_Lesson10RedrawAfterKey);

}  // namespace

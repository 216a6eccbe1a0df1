// Lesson 3: the redraw after → in each half, number line, calculation and
// nibble signals, as every accepted cursor key does it.
#include <benchmark/benchmark.h>

#include "lessons/lesson3/dec_to_hex.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/hex_to_dec.h"
#include "tests/support/started_app.h"

namespace {

struct Lesson3Bench : testing_support::StartedApp {
    lesson3::HexLessonState s;
};

// → from 0 up to 255, then again from 0: every step goes through the
// digits with and without letters.
void BM_DecToHexStepRedraw(benchmark::State& state) {
    Lesson3Bench b;
    for (auto _ : state) {
        if (b.s.byteValue == 255) lesson3::setByteValue(b.s, 0);
        lesson3::incrementByteValue(b.s);
        lesson3::showDecToHexResult(b.app, b.s);
    }
}
BENCHMARK(BM_DecToHexStepRedraw);

void BM_HexToDecStepRedraw(benchmark::State& state) {
    Lesson3Bench b;
    for (auto _ : state) {
        if (b.s.byteValue == 255) lesson3::setNibbles(b.s, 0, 0);
        lesson3::incrementHexValue(b.app, b.s);
        lesson3::showHexToDecResult(b.app, b.s);
    }
}
BENCHMARK(BM_HexToDecStepRedraw);

}  // namespace

// Lesson 5: the column multiplication of the learner's numbers.
#include <benchmark/benchmark.h>

#include "lessons/lesson5/column_multiplication.h"

namespace {

void BM_ColumnMultiplication(benchmark::State& state) {
    int a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lesson5::multiplyInColumns(a, 15));
        a = (a + 1) & 255;
    }
}
BENCHMARK(BM_ColumnMultiplication);

}  // namespace

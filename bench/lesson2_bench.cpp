// The binary-number lesson's redraw after a key: the whole worksheet and
// the code signal, as the lesson draws them after ←, →, F4 or ↑/↓.
#include <benchmark/benchmark.h>

#include "lessons/lesson2/binary_lesson.h"
#include "lessons/lesson2/code_table.h"
#include "lessons/lesson2/conversion_worksheet.h"
#include "tests/support/started_app.h"

namespace {

struct Lesson2Bench : testing_support::StartedApp {
    lesson2::BinaryLesson lesson{app};
    Lesson2Bench() {
        lesson2::drawConversionLabels(lesson);
        lesson2::drawCodeTable(lesson);
    }
};

void BM_RedrawAfterKey(benchmark::State& state) {
    Lesson2Bench b;
    int step = 0;
    for (auto _ : state) {
        // Another number and code row each time, as the keys would give.
        b.lesson.conversionNumber = (lesson2::kFirstNumber + step) % (lesson2::kLargestNumber + 1);
        b.lesson.selectedCodeRow = step % lesson2::kCodeRowCount;
        ++step;
        lesson2::convertDecimalToBinary(b.lesson);
        lesson2::showBinaryCheck(b.lesson);
        lesson2::showBitSignal(b.lesson);
        lesson2::showCodeSignal(b.lesson);
    }
}
BENCHMARK(BM_RedrawAfterKey);

}  // namespace

// Lesson 6's redraw after a key, in each of its three views: ↓/↑ in the
// code table (two rows and the signals), ←/→ in the number mode (all
// codes of the number) and SPACE in the error mode (both frames).
#include <benchmark/benchmark.h>

#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/code_signals.h"
#include "lessons/lesson6/code_table.h"
#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/number_panel.h"
#include "lessons/lesson6/transmission.h"
#include "tests/support/started_app.h"

namespace {

struct Lesson6Bench : testing_support::StartedApp {
    lesson6::Lesson6 lesson{app};
};

void BM_Lesson6TableRowStep(benchmark::State& state) {
    Lesson6Bench b;
    lesson6::drawCodeTable(b.lesson);
    for (auto _ : state) {
        const int before = b.lesson.selectedRow;
        b.lesson.selectedRow = lesson6::nextRow(before);
        lesson6::redrawTableRow(b.lesson, before);
        lesson6::redrawTableRow(b.lesson, b.lesson.selectedRow);
        lesson6::showCodeSignals(b.lesson);
    }
}
BENCHMARK(BM_Lesson6TableRowStep);

void BM_Lesson6NumberStep(benchmark::State& state) {
    Lesson6Bench b;
    lesson6::drawNumberPanel(b.lesson);
    b.lesson.number = 2026;
    for (auto _ : state) {
        // Up to 9999 and back down, as held arrow keys would.
        if (b.lesson.number == 9999) b.lesson.number = 2026;
        lesson6::incrementNumber(b.lesson);
        lesson6::showNumberCodes(b.lesson);
    }
}
BENCHMARK(BM_Lesson6NumberStep);

void BM_Lesson6ErrorFlip(benchmark::State& state) {
    Lesson6Bench b;
    lesson6::drawErrorPanel(b.lesson);
    lesson6::send(b.lesson.transmission, 'a');
    for (auto _ : state) {
        lesson6::flipMarkedBit(b.lesson.transmission);
        lesson6::showTransmission(b.lesson);
    }
}
BENCHMARK(BM_Lesson6ErrorFlip);

}  // namespace

// Redrawing the two lesson-7 diagrams, as every accepted cursor key does.
#include <benchmark/benchmark.h>

#include "lessons/lesson7/quantisation_diagram.h"
#include "lessons/lesson7/sampling_diagram.h"
#include "tests/support/started_app.h"

namespace {

void BM_QuantisationDiagram(benchmark::State& state) {
    testing_support::StartedApp b;
    const lesson7::Settings settings{.stepWidth = static_cast<float>(state.range(0))};
    for (auto _ : state) lesson7::drawQuantisationDiagram(b.app, settings);
}
BENCHMARK(BM_QuantisationDiagram)->Arg(3)->Arg(10)->Arg(16);

// The diagram as drawn on entry: no pause before the pulses.
void BM_SamplingDiagramWithoutPause(benchmark::State& state) {
    testing_support::StartedApp b;
    const lesson7::Settings settings{.sampleSpacing = static_cast<float>(state.range(0))};
    for (auto _ : state) lesson7::drawSamplingDiagram(b.app, settings);
}
BENCHMARK(BM_SamplingDiagramWithoutPause)->Arg(2)->Arg(12)->Arg(25);

}  // namespace

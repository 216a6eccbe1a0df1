// What the screens cost: the drawing primitives on the machine, and the
// conversion of a frame that every present does. The platform shows
// nothing and its clock stands still, so only the machine is measured.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gfx/frame_rgb.h"
#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

struct Bench {
    testing_support::NullPlatform platform;
    gfx::Machine m{platform};
    Bench() { m.openSurface(); }
};

void shortLine(benchmark::State& state) {
    Bench b;
    int colour = 0;
    for (auto _ : state) b.m.line(100, 100, 120, 110, ++colour & 15);
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(shortLine);

void fullScreenFilledBox(benchmark::State& state) {
    Bench b;
    int colour = 0;
    for (auto _ : state) b.m.line(0, 0, 639, 479, ++colour & 15, gfx::LineKind::FilledBox);
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(fullScreenFilledBox);

// The area that paintBox fills, as one filled box: what a fill costs at
// least.
void filledBox300x100(benchmark::State& state) {
    Bench b;
    int colour = 0;
    for (auto _ : state) b.m.line(100, 100, 399, 199, ++colour & 15, gfx::LineKind::FilledBox);
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(filledBox300x100);

void thousandPsets(benchmark::State& state) {
    Bench b;
    int colour = 0;
    for (auto _ : state) {
        ++colour;
        for (int i = 0; i < 1000; ++i) b.m.pset(i % 640, (i * 7) % 480, colour & 15);
    }
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(thousandPsets);

void paintBox(benchmark::State& state) {
    Bench b;
    b.m.line(100, 100, 399, 199, 4, gfx::LineKind::Box);  // 300 x 100
    int colour = 0;
    for (auto _ : state) b.m.paint(250, 150, 1 + (++colour & 1), 4);
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(paintBox);

void printTextRow(benchmark::State& state) {
    Bench b;
    const std::string row(80, 'W');
    for (auto _ : state) {
        b.m.locate(5, 1);
        b.m.printText(row);
    }
    benchmark::DoNotOptimize(b.m.surface().pixels.data());
}
BENCHMARK(printTextRow);

// A present as the desktop does it: find what changed since the last frame
// and convert that part. After a palette change that is the whole frame.
void presentedFrame(benchmark::State& state) {
    Bench b;
    for (int y = 0; y < gfx::kHeight; y += 16)
        b.m.line(0, y, 639, y + 7, (y / 16) & 15, gfx::LineKind::FilledBox);
    gfx::Surface shown = b.m.surface();
    std::vector<uint32_t> frame(gfx::kWidth * gfx::kHeight);
    int background = 0;
    for (auto _ : state) {
        b.m.setColour(15, ++background & 63);
        const auto area = gfx::changedArea(shown, b.m.surface());
        const auto table = gfx::paletteArgb(b.m.palette());
        if (area) gfx::surfaceToPixels(b.m.surface(), *area, table, frame.data(), gfx::kWidth);
        shown = b.m.surface();
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(presentedFrame);

// The same when only a blinking prompt changed: one cell.
void presentedPromptBlink(benchmark::State& state) {
    Bench b;
    gfx::Surface shown = b.m.surface();
    std::vector<uint32_t> frame(gfx::kWidth * gfx::kHeight);
    bool question = false;
    for (auto _ : state) {
        b.m.locate(9, 70);
        b.m.printText((question = !question) ? "?" : "\xa8");
        const auto area = gfx::changedArea(shown, b.m.surface());
        const auto table = gfx::paletteArgb(b.m.palette());
        if (area) gfx::surfaceToPixels(b.m.surface(), *area, table, frame.data(), gfx::kWidth);
        shown = b.m.surface();
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(presentedPromptBlink);

}  // namespace

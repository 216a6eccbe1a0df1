// Drawing frames into the window: a whole frame (after clearScreen) and
// a blinking prompt's cell, at the views of the common screens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/common/view_scaler.h"

namespace {

// Times scaler.paint alone: the view, the scaler and both buffers are made once, before the loop.
void paint(benchmark::State& state, int windowWidth, int windowHeight, gfx::FrameRect area) {
    const platform::View view = platform::viewOf(windowWidth, windowHeight);
    const platform::ViewScaler scaler(view);
    std::vector<uint32_t> frame(gfx::kWidth * gfx::kHeight, 0xFF5555FFu);
    // Each factor is widened before the multiplication, so the product is not formed in int.
    std::vector<uint32_t> window(std::size_t(windowWidth) * std::size_t(windowHeight));
    for (auto _ : state) {
        const platform::Rect r =
            scaler.paint(frame.data(), gfx::kWidth, area, window.data(), std::size_t(windowWidth));
        benchmark::DoNotOptimize(r);
        // The returned rectangle says nothing about the pixels; this makes the compiler treat the
        // writes to memory as needed on every pass.
        benchmark::ClobberMemory();
    }
}

// A cell on the 8 by 16 text grid: 560 is 70 * 8 and 144 is 9 * 16.
constexpr gfx::FrameRect kCell{560, 144, 8, 16};

void BM_WholeFrameFilled1366x768(benchmark::State& s) { paint(s, 1366, 768, gfx::kWholeFrame); }
void BM_WholeFrameFilled2400x1350(benchmark::State& s) { paint(s, 2400, 1350, gfx::kWholeFrame); }
void BM_WholeFrameWhole1920x1080(benchmark::State& s) { paint(s, 1920, 1080, gfx::kWholeFrame); }
void BM_PromptCellFilled1366x768(benchmark::State& s) { paint(s, 1366, 768, kCell); }

BENCHMARK(BM_WholeFrameFilled1366x768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameFilled2400x1350)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameWhole1920x1080)->Unit(benchmark::kMillisecond);
// The cell has 128 of the frame's 307200 pixels, one in 2400, hence the finer unit.
BENCHMARK(BM_PromptCellFilled1366x768)->Unit(benchmark::kMicrosecond);

}  // namespace

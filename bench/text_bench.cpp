// Proportional text: a full screen of it (40 lines of 100 characters) must
// appear without visible delay.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/font_kit.h"
#include "gfx/fonts/fonts.h"

namespace {

void fullScreenOfText(benchmark::State& state) {
    const int font = static_cast<int>(state.range(0));
    gfx::FontKit kit;
    kit.selectFontId(font);
    kit.registerFont(gfx::fonts::blockOf(gfx::fonts::storedFont(font)));
    std::string line;
    while (line.size() < 100) line += "Abtastung und Quantisierung 0123456789 ";
    // The text is 39 characters long, so the loop stops at 117 after three passes; the cut makes
    // the line exactly 100.
    line.resize(100);
    gfx::Surface surface;
    int colour = 0;
    for (auto _ : state) {
        ++colour;
        // At 12 pixels a row the last one starts at 468, still within the 480 lines of the screen.
        for (int row = 0; row < 40; ++row)
            kit.drawText(surface, row * 12, 0, colour, font, 0, line);
    }
    benchmark::DoNotOptimize(surface.pixels.data());
}
BENCHMARK(fullScreenOfText)->Arg(31)->Arg(32)->Arg(34)->Arg(35)->Unit(benchmark::kMicrosecond);

}  // namespace

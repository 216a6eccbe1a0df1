// The pixel primitives under any sequence of calls with any coordinates:
// small ones, the ends of the int range and reals far beyond it. Plain
// lines and filled boxes between points near the surface are compared
// with a walk over every pixel of the whole line or box; every call must
// leave the last referenced point where it says and cost only what shows.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

using gfx::Coord;
using gfx::LineKind;

// Points this close are walked pixel by pixel for the comparison.
constexpr int kNear = 3000;

Coord coordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return in.ConsumeIntegralInRange(-50, gfx::kWidth + 50);
        case 1: return in.ConsumeIntegralInRange(-kNear, kNear);
        case 2: return in.ConsumeIntegral<int>();
        case 3: return in.PickValueInArray({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX});
        case 4: return in.ConsumeFloatingPoint<double>();
        default: return in.ConsumeFloatingPoint<float>();
    }
}

bool near(int v) { return v >= -kNear && v <= kNear; }

void plot(gfx::Surface& s, long long x, long long y, int colour) {
    if (x >= 0 && x < gfx::kWidth && y >= 0 && y < gfx::kHeight)
        s.pixels[static_cast<std::size_t>(y * gfx::kWidth + x)] = static_cast<uint8_t>(colour & 15);
}

// Pixel i lies i steps along the major axis and round(i * minor / major)
// along the other, walked from the first point over the whole line.
void walkLine(gfx::Surface& s, int x1, int y1, int x2, int y2, int colour, uint16_t style) {
    const long long dx = x2 - x1, dy = y2 - y1;
    const long long major = std::max(std::llabs(dx), std::llabs(dy));
    for (long long i = 0; i <= major; ++i) {
        if (((style >> (15 - (i & 15))) & 1) == 0) continue;
        const auto at = [&](long long d) {
            if (major == 0) return 0LL;
            const long long n = 2 * i * std::llabs(d) + major;
            return (d < 0 ? -1 : 1) * (n / (2 * major));
        };
        plot(s, x1 + at(dx), y1 + at(dy), colour);
    }
}

void fillBox(gfx::Surface& s, int x1, int y1, int x2, int y2, int colour) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) plot(s, x, y, colour);
}

void checkLastPoint(const gfx::Machine& m, int x, int y, const char* call) {
    if (m.lastX() != x || m.lastY() != y)
        fuzzing::fail(std::string(call) + " left the last point at (" + std::to_string(m.lastX()) +
                      ", " + std::to_string(m.lastY()) + ")");
}

void line(gfx::Machine& m, FuzzedDataProvider& in) {
    const Coord x1 = coordinate(in), y1 = coordinate(in), x2 = coordinate(in), y2 = coordinate(in);
    const int colour = in.ConsumeIntegral<int>();
    const auto kind = in.PickValueInArray({LineKind::Plain, LineKind::Box, LineKind::FilledBox});
    const uint16_t style = in.ConsumeBool() ? 0xFFFF : in.ConsumeIntegral<uint16_t>();
    // The walk of a box outline is that of its four sides; they are
    // compared as plain lines.
    const bool compare = kind != LineKind::Box && near(x1) && near(y1) && near(x2) && near(y2);
    static gfx::Surface expected;
    if (compare) expected = m.surface();
    if (compare && kind == LineKind::Plain) walkLine(expected, x1, y1, x2, y2, colour, style);
    if (compare && kind == LineKind::FilledBox) fillBox(expected, x1, y1, x2, y2, colour);
    m.line(x1, y1, x2, y2, colour, kind, style);
    checkLastPoint(m, x2, y2, "line");
    if (compare && m.surface().pixels != expected.pixels)
        fuzzing::fail("line (" + std::to_string(x1) + ", " + std::to_string(y1) + ") to (" +
                      std::to_string(x2) + ", " + std::to_string(y2) +
                      ") drew other pixels than its walk");
}

void circle(gfx::Machine& m, FuzzedDataProvider& in) {
    const Coord cx = coordinate(in), cy = coordinate(in);
    const Coord r = in.ConsumeBool() ? Coord(in.ConsumeIntegralInRange(-5, 1000)) : coordinate(in);
    const int colour = in.ConsumeIntegral<int>();
    if (in.ConsumeBool()) {
        m.circle(cx, cy, r, colour);
    } else {
        const float start = in.ConsumeFloatingPoint<float>(),
                    end = in.ConsumeFloatingPoint<float>();
        m.circle(cx, cy, r, colour, start, end);
    }
    checkLastPoint(m, cx, cy, "circle");
}

void paint(gfx::Machine& m, FuzzedDataProvider& in) {
    const Coord x = coordinate(in), y = coordinate(in);
    const int fill = in.ConsumeIntegral<int>(), border = in.ConsumeIntegral<int>();
    const int seedColour = m.point(x, y);
    m.paint(x, y, fill, border);
    checkLastPoint(m, x, y, "paint");
    if (seedColour >= 0 && seedColour != (border & 15) && m.point(x, y) != (fill & 15))
        fuzzing::fail("paint left its seed unfilled");
}

void pset(gfx::Machine& m, FuzzedDataProvider& in) {
    const Coord x = coordinate(in), y = coordinate(in);
    const int colour = in.ConsumeIntegral<int>();
    m.pset(x, y, colour);
    checkLastPoint(m, x, y, "pset");
    if (gfx::Surface::inside(x, y) && m.point(x, y) != (colour & 15))
        fuzzing::fail("pset did not set its pixel");
}

void cellText(gfx::Machine& m, FuzzedDataProvider& in) {
    m.locate(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    m.setColour(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    m.printText(in.ConsumeRandomLengthString(200), in.ConsumeBool());
    fuzzing::check(
        m.cursorRow() >= 1 && m.cursorRow() <= 30 && m.cursorCol() >= 1 && m.cursorCol() <= 80,
        "the text cursor left the grid");
    fuzzing::check(m.palette().reg[0] <= 63, "a background code above 63");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static testing_support::NullPlatform platform;
    static gfx::Machine m(platform);
    FuzzedDataProvider in(data, size);
    m.openSurface();
    for (int calls = 0; calls < 64 && in.remaining_bytes() > 0; ++calls) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: line(m, in); break;
            case 1: {
                const Coord x = coordinate(in), y = coordinate(in);
                m.lineTo(x, y, in.ConsumeIntegral<int>());
                checkLastPoint(m, x, y, "lineTo");
                break;
            }
            case 2: circle(m, in); break;
            case 3: paint(m, in); break;
            case 4: pset(m, in); break;
            default: cellText(m, in); break;
        }
    }
    fuzzing::checkIndices(m.surface());
    return 0;
}

// Figure strings as they come: the whole input is one string, drawn from
// the centre and again from the far corner of the int range. The pen must
// end near the surface, keep its colour and angle in range, and a composed
// move must reach its point without drawing.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gfx/figure.h"
#include "gfx/machine.h"
#include "tests/support/null_platform.h"

namespace {

// Where figure strings may leave the pen, beyond the surface.
constexpr long long kPenReach = 1'000'000;

bool nearTheSurface(const gfx::Machine& m) {
    return m.lastX() >= -kPenReach && m.lastX() <= kPenReach + gfx::kWidth &&
           m.lastY() >= -kPenReach && m.lastY() <= kPenReach + gfx::kHeight;
}

void checkPen(const gfx::Machine& m) {
    fuzzing::check(m.penColour() >= 0 && m.penColour() <= 15, "pen colour out of range");
    fuzzing::check(m.penAngle() >= -360 && m.penAngle() <= 360, "pen angle out of range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static testing_support::NullPlatform platform;
    static gfx::Machine m(platform);
    const std::string_view figure(reinterpret_cast<const char*>(data), size);

    m.openSurface();
    m.draw(figure);
    checkPen(m);
    fuzzing::check(nearTheSurface(m), "the pen ended far from the surface");

    m.setLastPoint(INT_MIN, INT_MAX);
    m.draw(figure);
    checkPen(m);
    fuzzing::checkIndices(m.surface());

    // A move composed from a value the program computed.
    int32_t x = 0, y = 0;
    if (size >= 8) {
        std::memcpy(&x, data, 4);
        std::memcpy(&y, data + 4, 4);
    }
    x %= static_cast<int32_t>(kPenReach);
    y %= static_cast<int32_t>(kPenReach);
    const gfx::Surface before = m.surface();
    m.draw(gfx::fig::moveTo(x, y));
    fuzzing::check(m.lastX() == x && m.lastY() == y, "a composed move missed its point");
    fuzzing::check(m.surface().pixels == before.pixels, "a composed move drew");
    return 0;
}

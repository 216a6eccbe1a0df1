// A platform that shows nothing, delivers no keys and lets time pass at
// once: for tests of the machine's drawing operations.
#pragma once

#include "gfx/platform.h"

namespace testing_support {

class NullPlatform final : public gfx::Platform {
public:
    void present(const gfx::Surface&) override { ++presents; }
    void pollKeys(gfx::KeySink&) override {}
    void waitKeys(gfx::KeySink&, double seconds) override { clock += seconds; }
    double now() override { return clock; }
    void tone(int, double) override {}

    double clock = 0;
    int presents = 0;
};

}  // namespace testing_support

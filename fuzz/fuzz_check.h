// What the fuzz targets share: how a broken property is reported, and the
// checks every drawing target makes of its surface.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/surface.h"

namespace fuzzing {

// A property of the code under test does not hold: libFuzzer keeps the
// input that shows it.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) fail(what);
}

// Every pixel holds a colour index 0 to 15 (eight at a time: this runs
// after every input).
inline void checkIndices(const gfx::Surface& s) {
    static_assert(sizeof s.pixels % 8 == 0);
    uint64_t high = 0;
    for (std::size_t i = 0; i < sizeof s.pixels; i += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, s.pixels.data() + i, 8);
        high |= eight & 0xF0F0F0F0F0F0F0F0u;
    }
    if (high != 0) fail("a pixel of an index above 15");
}

}  // namespace fuzzing

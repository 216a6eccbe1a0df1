// The exercises' own pseudo-random generator. It uses nothing but 32-bit
// unsigned arithmetic, so a round number gives the same tasks on every
// machine and in every build (desktop, browser, runner), independent of
// the standard library's distributions.
#pragma once

#include <cstdint>

namespace exercises {

class TaskRandom {
public:
    explicit TaskRandom(uint32_t seed) : state_(seed) {}

    // The next 32 random bits (xorshift32 over a splitmix step, so that a
    // seed of 0 works as well as any other).
    uint32_t next() {
        state_ += 0x9E3779B9u;
        uint32_t z = state_;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }

    // A whole number from lo to hi, both included (lo <= hi).
    long between(long lo, long hi) {
        const auto span = static_cast<uint64_t>(hi - lo) + 1u;
        return lo + static_cast<long>((static_cast<uint64_t>(next()) * span) >> 32);
    }

    bool coin() { return (next() >> 31) != 0; }

private:
    uint32_t state_;
};

// The seed of a round: its number, kind, level and sequence (practice or
// a test's group) mixed, so that neighbouring numbers, kinds and groups
// give unrelated tasks.
constexpr uint32_t roundSeed(int roundNumber, int kindIndex, int level, int sequence) {
    uint32_t h = 2166136261u;
    for (uint32_t part : {static_cast<uint32_t>(roundNumber), static_cast<uint32_t>(kindIndex),
                          static_cast<uint32_t>(level), static_cast<uint32_t>(sequence)}) {
        for (int byte = 0; byte < 4; ++byte) {
            h ^= (part >> (8 * byte)) & 0xFFu;
            h *= 16777619u;
        }
    }
    return h;
}

}  // namespace exercises

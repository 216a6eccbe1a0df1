// The samples of the tone queue: pitch, length, ramps and rests.
#include "platform/common/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 48000;

std::vector<float> render(platform::ToneSynth& synth, std::size_t count) {
    std::vector<float> out(count, 99.0f);
    synth.render(out.data(), count);
    return out;
}

int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(ToneSynth, ToneHasItsPitchLengthAndVolume) {
    platform::ToneSynth synth(kRate, 0.15f);
    synth.queue(440, 0.5);
    EXPECT_NEAR(synth.queuedSeconds(), 0.5, 1e-9);
    const auto s = render(synth, kRate);
    // 440 cycles a second: 220 in the half second.
    EXPECT_NEAR(risingCrossings(s, 0, kRate / 2), 220, 1);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.15f * 1.1f);
    EXPECT_GE(peak, 0.15f * 0.9f);
    // Silence after the tone, and the queue is empty.
    for (std::size_t i = kRate / 2; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f) << i;
    EXPECT_TRUE(synth.idle());
}

TEST(ToneSynth, TonesFadeInAndOutInsteadOfClicking) {
    platform::ToneSynth synth(kRate, 0.2f, 0.004);
    synth.queue(200, 0.1);
    const auto s = render(synth, kRate / 10);
    const std::size_t ramp = kRate * 4 / 1000;
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
    // Halfway up the ramp the wave is at about half its height.
    EXPECT_NEAR(std::abs(s[ramp / 2]), 0.1f, 0.02f);
    // Neighbouring samples never jump by the whole swing at the ends.
    for (std::size_t i = 1; i < ramp; ++i) EXPECT_LT(std::abs(s[i] - s[i - 1]), 0.2f) << i;
}

TEST(ToneSynth, TonesPlayInOrderAndUnplayableOnesAreRests) {
    platform::ToneSynth synth(kRate);
    synth.queue(1000, 0.1);
    synth.queue(30000, 0.1);  // above what the device can reproduce
    synth.queue(500, 0.1);
    synth.queue(0, 0.1);
    synth.queue(800, 0);  // no length: nothing
    EXPECT_NEAR(synth.queuedSeconds(), 0.4, 1e-9);
    const auto s = render(synth, kRate / 2);
    const std::size_t tenth = kRate / 10;
    EXPECT_NEAR(risingCrossings(s, 0, tenth), 100, 1);
    EXPECT_EQ(risingCrossings(s, tenth, 2 * tenth), 0);
    EXPECT_NEAR(risingCrossings(s, 2 * tenth, 3 * tenth), 50, 1);
    for (std::size_t i = 3 * tenth; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f) << i;
}

}  // namespace

// Lesson 8 with noise on the line: what the regenerator decides, which bits
// it marks, and what the receiver builds from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson8/disturbed_line.h"
#include "tests/support/null_platform.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using lesson8::DisturbedLine;
using lesson8::PathParameters;
using screens::Screen;
using testing_support::runScreens;

constexpr int kRed = 12;  // start-up scheme
constexpr int kRegeneratedBase = 291;

std::vector<float> constantNoise(float pixels) {
    return std::vector<float>(lesson8::kLineColumns, pixels);
}

std::vector<std::string> withKeys(std::vector<std::string> keys, int times,
                                  const std::string& key) {
    for (int i = 0; i < times; ++i) keys.push_back(key);
    return keys;
}

// The five bits of every code word, read from its figure where the
// regenerator looks, are the word's two's complement.
TEST(Lesson8Line, DecisionColumnsReadEveryWordFigure) {
    for (int value = -16; value <= 15; ++value) {
        std::vector<std::uint8_t> level(17, 0);
        lesson8::addFigureLevels(lesson8::regeneratedWordFigure(value), 0, level);
        unsigned bits = 0;
        for (int column : lesson8::kDecisionColumns)
            bits = bits << 1 | level[static_cast<std::size_t>(column)];
        EXPECT_EQ(bits, lesson8::wordBits(value)) << value;
        EXPECT_EQ(lesson8::wordValue(bits), value) << value;
    }
}

// Below the threshold no bit is decided wrongly, so the receiver gets
// exactly what was sent, at every parameter setting.
TEST(Lesson8Line, NoiseBelowTheThresholdChangesNothing) {
    PathParameters overdriven;
    overdriven.signalAmplitude = 60;
    overdriven.signalFrequency = 1.6f;
    overdriven.sampleInterval = 24;
    PathParameters wide;
    wide.sampleInterval = 30;
    for (const PathParameters& p : {PathParameters{}, overdriven, wide}) {
        testing_support::NullPlatform platform;
        gfx::Machine m(platform);
        const DisturbedLine clean = lesson8::transmit(p, constantNoise(0));
        for (const std::vector<float>& noise :
             {constantNoise(14.49f), constantNoise(-14.49f), lesson8::lineNoise(m, 14.4f)}) {
            const DisturbedLine line = lesson8::transmit(p, noise);
            EXPECT_EQ(line.bitErrors, 0);
            ASSERT_EQ(line.samples.size(), clean.samples.size());
            for (std::size_t k = 0; k < line.samples.size(); ++k)
                EXPECT_EQ(line.samples[k].received, clean.samples[k].sent) << k;
        }
        EXPECT_GT(clean.bitsSent, 0);
    }
}

// Noise that lifts the whole line above the threshold turns every 0 into
// a 1; one that pulls it down turns every 1 into a 0.
TEST(Lesson8Line, NoiseBeyondTheThresholdFlipsBits) {
    const PathParameters p;
    const DisturbedLine up = lesson8::transmit(p, constantNoise(15));
    const DisturbedLine down = lesson8::transmit(p, constantNoise(-15));
    int zeros = 0;
    for (std::size_t k = 0; k < up.samples.size(); ++k) {
        const auto& s = up.samples[k];
        if (!s.onScreen) continue;  // its last bits lie beyond the line
        EXPECT_EQ(s.receivedBits, 31u) << k;
        EXPECT_EQ(s.received, -1) << k;
        EXPECT_EQ(down.samples[k].receivedBits, 0u) << k;
        zeros += 5 - std::popcount(s.sentBits);
    }
    EXPECT_EQ(up.bitErrors, zeros);
    EXPECT_EQ(up.bitErrors + down.bitErrors, up.bitsSent);
}

TEST(Lesson8Line, NoiseComesFromTheMachinesGeneratorWithinItsAmplitude) {
    testing_support::NullPlatform p1, p2;
    gfx::Machine a(p1), b(p2);
    const auto first = lesson8::lineNoise(a, 10);
    EXPECT_EQ(first, lesson8::lineNoise(b, 10));
    EXPECT_NE(first, lesson8::lineNoise(a, 10));  // the next draw is new noise
    ASSERT_EQ(first.size(), static_cast<std::size_t>(lesson8::kLineColumns));
    EXPECT_TRUE(
        std::all_of(first.begin(), first.end(), [](float n) { return n >= -10 && n < 10; }));
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 8);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), -8);
}

// The generator's seed (--seed) decides the noise: the same seed gives the
// same noise, another seed other noise.
TEST(Lesson8Line, TheSeedDecidesTheNoise) {
    testing_support::NullPlatform p1, p2, p3;
    gfx::Machine a(p1), b(p2), c(p3);
    a.seedRandom(2026);
    b.seedRandom(2026);
    c.seedRandom(2027);
    const auto noise = lesson8::lineNoise(a, 10);
    EXPECT_EQ(noise, lesson8::lineNoise(b, 10));
    EXPECT_NE(noise, lesson8::lineNoise(c, 10));
}

TEST(Lesson8Line, KeysSetTheNoiseWithinItsRange) {
    lesson8::LineDisturbance d;
    EXPECT_FALSE(d.on);
    lesson8::switchDisturbance(d);
    EXPECT_TRUE(d.on);
    EXPECT_EQ(d.volts, 2.0f);
    for (int i = 0; i < 20; ++i) lesson8::raiseNoise(d);
    EXPECT_EQ(d.volts, 6.0f);
    for (int i = 0; i < 20; ++i) lesson8::lowerNoise(d);
    EXPECT_EQ(d.volts, 0.0f);
    lesson8::switchDisturbance(d);
    EXPECT_TRUE(lesson8::takeNoiseKey(d, "+"));  // switches the noise on again
    EXPECT_TRUE(d.on);
    EXPECT_EQ(d.volts, 0.5f);
    EXPECT_FALSE(lesson8::takeNoiseKey(d, "x"));
    EXPECT_EQ(d.volts, 0.5f);
}

// --- on the screen -------------------------------------------------------

using Records = std::vector<gfx::TraceRecord>;

bool anyText(const headless::ScriptResult& r, const std::string& start) {
    const auto texts = testing_support::drawnTexts(r.trace);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const gfx::TraceRecord& t) { return t.text.rfind(start, 0) == 0; });
}

// The last redraw's values at y, one per word on the screen at the entry
// interval.
Records lastValueRow(const headless::ScriptResult& r, int y) {
    Records row;
    for (const auto& t : testing_support::drawnTexts(r.trace))
        if (t.y == y && t.x > 320) row.push_back(t);
    const std::size_t n = std::min<std::size_t>(14, row.size());
    return Records(row.end() - static_cast<std::ptrdiff_t>(n), row.end());
}

std::vector<std::string> textsOf(const Records& row) {
    std::vector<std::string> texts;
    for (const auto& t : row) texts.push_back(t.text);
    return texts;
}

// The values sent (y 303) and received (y 312).
std::pair<std::vector<std::string>, std::vector<std::string>> lastValueRows(
    const headless::ScriptResult& r) {
    return {textsOf(lastValueRow(r, 303)), textsOf(lastValueRow(r, 312))};
}

TEST(Lesson8Disturbed, BelowTheThresholdTheReceiverGetsWhatWasSent) {
    // 4 V are 13.3 pixels, below the threshold of 14.5.
    const auto r = runScreens(Screen{"lesson8"}, withKeys({"F5"}, 4, "+"));
    EXPECT_TRUE(
        anyText(r, std::string("Bitfehler: 0 von 70; Störung gleichverteilt bis ±4,0 V"_cp)));
    const auto [sent, received] = lastValueRows(r);
    EXPECT_EQ(sent.size(), 14u);
    EXPECT_EQ(sent, received);
    for (int x = 336; x <= 637; ++x)
        for (int y = kRegeneratedBase - 33; y <= kRegeneratedBase + 3; ++y)
            ASSERT_NE(r.surface.at(x, y), kRed) << x << "," << y;
}

// Above it, the red frames surround exactly the bits in which the
// regenerated line differs from the sent one (both read off the screen),
// and the count says how many there are.
TEST(Lesson8Disturbed, TheMarkedBitsAreExactlyTheWrongOnes) {
    constexpr int kWhite = 8;
    constexpr int kSentBase = 165;
    int errorsSeen = 0;
    for (int presses : {6, 8}) {
        SCOPED_TRACE(presses);
        const auto r = runScreens(Screen{"lesson8"}, withKeys({"F5"}, presses, "+"));
        const auto [sent, received] = lastValueRows(r);
        int marked = 0, wrong = 0;
        for (int k = 0; k < 14; ++k) {
            const int word = (k == 0 ? 336 : 335 + 21 * k) + 4;
            int wrongInWord = 0;
            for (int column : lesson8::kDecisionColumns) {
                const int x = word + column;
                const bool sentHigh = r.surface.at(x, kSentBase - 29) == kWhite;
                const bool regeneratedHigh = r.surface.at(x, kRegeneratedBase - 29) == kWhite;
                const bool isMarked = r.surface.at(x, kRegeneratedBase - 32) == kRed;
                EXPECT_EQ(isMarked, sentHigh != regeneratedHigh) << "sample " << k << " x " << x;
                marked += isMarked;
                wrongInWord += sentHigh != regeneratedHigh;
            }
            wrong += wrongInWord;
            // A value is received wrongly exactly when one of its bits is.
            ASSERT_EQ(sent.size(), 14u);
            EXPECT_EQ(sent[static_cast<std::size_t>(k)] != received[static_cast<std::size_t>(k)],
                      wrongInWord > 0)
                << "sample " << k;
        }
        EXPECT_TRUE(anyText(r, "Bitfehler: " + std::to_string(wrong) + " von 70")) << wrong;
        errorsSeen += marked;
    }
    EXPECT_GT(errorsSeen, 0);
}

// The quantiser's limit stays marked in the sent values, as in the
// undisturbed drawing: only limited values are inverted.
TEST(Lesson8Disturbed, OverdrivenSamplesStayMarked) {
    constexpr int kLightBlue = 9;
    const auto r = runScreens(Screen{"lesson8"}, {"UP", "UP", "UP", "UP", "UP", "F5"});
    int inverted = 0;
    for (const auto& t : lastValueRow(r, 303)) {
        if (t.colour == kLightBlue) continue;
        ++inverted;
        EXPECT_TRUE(t.text == " 15" || t.text == "-15") << t.text;
    }
    EXPECT_EQ(inverted, 2);
}

// Every text of the mode ends inside the frame, also with the longest
// count and values.
TEST(Lesson8Disturbed, TextsStayInsideTheFrame) {
    const gfx::FontKit& kit = testing_support::programFonts();
    for (const auto& keys :
         {withKeys({"F5"}, 8, "+"), withKeys({"UP", "UP", "UP", "UP", "UP"}, 8, "+")}) {
        const auto r = runScreens(Screen{"lesson8"}, keys);
        for (const auto& t : testing_support::drawnTexts(r.trace)) {
            if (t.x <= 320 || t.y >= 463) continue;
            EXPECT_LE(t.x + kit.textWidth(t.font, t.spacing, t.text), 639) << t;
        }
    }
}

// The same keys give the same noise; every redraw draws new noise.
TEST(Lesson8Disturbed, TheSameKeysGiveTheSameNoise) {
    const std::vector<std::string> keys = {"F5", "+", "+", "+", "+", "+", "+"};
    const auto a = runScreens(Screen{"lesson8"}, keys);
    const auto b = runScreens(Screen{"lesson8"}, keys);
    const auto c = runScreens(Screen{"lesson8"}, withKeys(keys, 1, "F3"));  // Δ stays 21
    int differing = 0;
    for (int y = 180; y <= 249; ++y)
        for (int x = 336; x <= 637; ++x) {
            ASSERT_EQ(a.surface.at(x, y), b.surface.at(x, y)) << x << "," << y;
            differing += a.surface.at(x, y) != c.surface.at(x, y);
        }
    EXPECT_GT(differing, 100);
}

// F5 again shows the undisturbed signals as before; the other keys keep
// working with the noise on.
TEST(Lesson8Disturbed, F5SwitchesBackAndTheOtherKeysStillWork) {
    const auto entry = runScreens(Screen{"lesson8"}, {});
    const auto back = runScreens(Screen{"lesson8"}, {"F5", "+", "F5"});
    for (int y = 18; y <= 479; ++y)
        for (int x = 321; x <= 639; ++x)
            ASSERT_EQ(back.surface.at(x, y), entry.surface.at(x, y)) << x << "," << y;

    const auto changed = runScreens(Screen{"lesson8"}, {"F5", "F4", "DOWN", "RIGHT"});
    EXPECT_TRUE(anyText(changed, "Usignal 16,2 V   fsignal 0,80"));
    EXPECT_TRUE(anyText(changed, "Bitfehler: 0 von 65"));
    EXPECT_TRUE(anyText(changed, std::string("Störung +/- F5"_cp)));
}

}  // namespace

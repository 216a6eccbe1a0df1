#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson8/path_signal.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using lesson8::PathParameters;
using screens::Screen;
using testing_support::drawnTexts;
using testing_support::drawnTextsAt;
using testing_support::runScreens;
using testing_support::timesDrawn;

// The texts of the last redraw (it starts with the caption of A).
std::vector<gfx::TraceRecord> lastRedraw(const headless::ScriptResult& r) {
    const auto texts = drawnTexts(r.trace);
    std::size_t start = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == "analoges Eingangssignal ") start = i;
    return {texts.begin() + static_cast<std::ptrdiff_t>(start), texts.end()};
}

// The texts of one value row of the last redraw, left to right.
std::vector<gfx::TraceRecord> valueRow(const headless::ScriptResult& r, int y) {
    std::vector<gfx::TraceRecord> row;
    for (const auto& t : lastRedraw(r))
        if (t.y == y && t.font == 32 && t.x > 320) row.push_back(t);
    return row;
}

std::vector<std::string> textsOf(const std::vector<gfx::TraceRecord>& row) {
    std::vector<std::string> texts;
    for (const auto& t : row) texts.push_back(t.text);
    return texts;
}

// The sample x of every quantised value of the last redraw (drawn at x + 2).
std::vector<int> sampleXs(const headless::ScriptResult& r) {
    std::vector<int> xs;
    for (const auto& t : valueRow(r, 280)) xs.push_back(t.x - 2);
    return xs;
}

int countPixels(const headless::ScriptResult& r, int x, int y1, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += r.surface.at(x, y) == colour;
    return n;
}

TEST(Lesson8Signals, EntryValuesPutFifteenSamplesAndFourteenPulses) {
    const auto r = runScreens(Screen{"lesson8"}, {});
    // Fifteen synchronising pulses at x 336, 356 .. 629; the last code word
    // runs into the frame, so its sample has no values.
    const int yellow = 6;  // the start-up scheme
    EXPECT_EQ(countPixels(r, 336, 291, 318, yellow), 28);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(countPixels(r, 335 + 21 * k, 291, 318, yellow), 28) << k;
    std::vector<int> expected{336};
    for (int k = 1; k <= 13; ++k) expected.push_back(335 + 21 * k);
    EXPECT_EQ(sampleXs(r), expected);
    // The sampling pulses of B: light green from y 130 to 154 at x 356 .. 629.
    const int lightGreen = 2;  // the start-up scheme
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(countPixels(r, 335 + 21 * k, 131, 153, lightGreen), 23) << k;
    EXPECT_EQ(countPixels(r, 335, 131, 153, lightGreen), 0);
}

TEST(Lesson8Values, NeighbouringVoltagesTakeTurnsBetweenTwoRows) {
    const auto r = runScreens(Screen{"lesson8"}, {});
    // Before the quantiser: even samples below, odd ones above, each at
    // x - 15 of its sample; after it, one row of whole volts at x + 2.
    EXPECT_EQ(
        textsOf(valueRow(r, 271)),
        (std::vector<std::string>{"  0.0", " 10.3", " 15.1", "  1.6", "-14.0", "  4.1", "  7.0"}));
    EXPECT_EQ(
        textsOf(valueRow(r, 262)),
        (std::vector<std::string>{"  5.0", " 14.3", " 10.8", " -8.9", " -8.7", " 12.8", " -7.5"}));
    EXPECT_EQ(textsOf(valueRow(r, 280)),
              (std::vector<std::string>{"  0", "  5", " 10", " 14", " 15", " 11", "  2", " -9",
                                        "-14", " -9", "  4", " 13", "  7", " -8"}));
    const auto xs = sampleXs(r);
    for (std::size_t k = 0; k < xs.size(); ++k)
        EXPECT_EQ(valueRow(r, k % 2 == 0 ? 271 : 262)[k / 2].x, xs[k] - 15) << k;
}

TEST(Lesson8Signals, FirstCodeWordIsTheBaseLineBehindTheSynchronisingPulse) {
    const auto r = runScreens(Screen{"lesson8"}, {});
    const int yellow = 6, white = 8;  // the start-up scheme
    EXPECT_EQ(countPixels(r, 336, 290, 319, yellow), 30);
    EXPECT_EQ(countPixels(r, 338, 290, 319, yellow), 30);
    for (int x = 340; x < 356; ++x) EXPECT_EQ(r.surface.at(x, 319), white) << x;  // then k = 1
}

TEST(Lesson8Keys, EveryParameterStopsAtItsBounds) {
    const struct {
        const char* what;
        void (*change)(PathParameters&);
        int presses;
        PathParameters expected;
    } cases[] = {
        {"shorter interval", lesson8::shortenSampleInterval, 3, {21, 55, 0.75f}},
        {"longer interval", lesson8::lengthenSampleInterval, 12, {30, 55, 0.75f}},
        {"higher amplitude", lesson8::raiseSignalAmplitude, 8, {21, 60, 0.75f}},
        {"lower amplitude", lesson8::lowerSignalAmplitude, 58, {21, 0, 0.75f}},
        {"lower frequency", lesson8::lowerSignalFrequency, 20, {21, 55, 0.05f}},
        {"higher frequency", lesson8::raiseSignalFrequency, 20, {21, 55, 1.6f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PathParameters p;
        for (int i = 0; i < c.presses; ++i) c.change(p);
        EXPECT_EQ(p.sampleInterval, c.expected.sampleInterval);
        EXPECT_EQ(p.signalAmplitude, c.expected.signalAmplitude);
        EXPECT_FLOAT_EQ(p.signalFrequency, c.expected.signalFrequency);
    }
}

TEST(Lesson8Keys, AWiderIntervalGivesFewerStairsAndRedrawsOnlyTheRightHalf) {
    const auto before = runScreens(Screen{"lesson8"}, {});
    const auto after =
        runScreens(Screen{"lesson8"}, {"F4", "F4", "F4", "F4", "F4", "F4", "F4", "F4", "F4"});
    const auto xs = sampleXs(after);
    // 302 / 30 + 1 samples; the last one's code word runs into the frame
    // and it has no values.
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_EQ(xs[1], 365);
    for (int y = 18; y < 463; ++y)
        for (int x = 1; x < 320; ++x)
            ASSERT_EQ(before.surface.at(x, y), after.surface.at(x, y)) << x << "," << y;
}

TEST(Lesson8Keys, OtherKeysLeaveInTwoPressesAndF1IsNotTrapped) {
    const auto r = runScreens(Screen{"lesson8"}, {"F1"});
    EXPECT_EQ(timesDrawn(r.trace, testing_support::kLessonCaption), 1);
    EXPECT_EQ(timesDrawn(r.trace, "analoges Eingangssignal "), 1);
}

TEST(Lesson8Signal, InputGrowsInvertedWithoutStartingAmplitude) {
    PathParameters p;
    p.signalAmplitude = 0;
    float t = 0, last = 0;
    int i = 0;
    for (; t <= lesson8::kAxisLength; ++i, t += 0.2f) last = lesson8::inputSignal(p, i, t);
    EXPECT_NE(last, 0.0f);
    // The amplitude a0 - 0.01 i reaches about -15 pixels at the end.
    EXPECT_NEAR(p.signalAmplitude - 0.01f * static_cast<float>(i - 1), -15.1f, 0.05f);
}

TEST(Lesson8Signal, QuantiserRoundsToWholeVoltsAndLimitsToFifteen) {
    const struct {
        float volts;
        int quantised;
        bool overdriven;
    } cases[] = {
        {0.4f, 0, false},    {-0.5f, 0, false},   {2.5f, 2, false},  {14.5f, 14, false},
        {15.4f, 15, false},  {15.5f, 15, true},   {17.3f, 15, true}, {-15.4f, -15, false},
        {-15.5f, -15, true}, {-17.3f, -15, true},
    };
    for (const auto& c : cases) {
        const lesson8::QuantisedSample q = lesson8::quantise(c.volts);
        EXPECT_EQ(q.volts, c.quantised) << c.volts;
        EXPECT_EQ(q.overdriven, c.overdriven) << c.volts;
    }
}

TEST(Lesson8Signal, EveryReachableSampleHasACodeWord) {
    // The frequencies the keys can reach, stepping in single precision.
    std::set<float> frequencies{PathParameters{}.signalFrequency};
    for (bool grew = true; grew;) {
        grew = false;
        for (float f : std::set<float>(frequencies)) {
            PathParameters p;
            p.signalFrequency = f;
            lesson8::raiseSignalFrequency(p);
            grew |= frequencies.insert(p.signalFrequency).second;
            p.signalFrequency = f;
            lesson8::lowerSignalFrequency(p);
            grew |= frequencies.insert(p.signalFrequency).second;
        }
    }
    float largest = 0;
    for (int delta = 21; delta <= 30; ++delta)
        for (int a0 = 0; a0 <= 60; ++a0)
            for (float f0 : frequencies) {
                const PathParameters p{delta, static_cast<float>(a0), f0};
                for (int k = 0; static_cast<float>(k * delta) <= lesson8::kAxisLength; ++k) {
                    const float volts = lesson8::sampleVolts(lesson8::sampleValue(p, k));
                    const lesson8::QuantisedSample q = lesson8::quantise(volts);
                    largest = std::max(largest, std::abs(volts));
                    ASSERT_LE(std::abs(q.volts), 15);
                    ASSERT_EQ(q.overdriven, std::abs(volts) >= 15.5f) << volts;
                    ASSERT_FALSE(lesson8::pathCodeWordFigure(q.volts).empty())
                        << delta << " " << a0 << " " << f0 << " " << k;
                }
            }
    // The keys drive the input beyond the code's range.
    EXPECT_NEAR(largest, 17.3f, 0.05f);
}

TEST(Lesson8Signal, CodeWordsAreFiveBitWordsSeventeenPixelsLong) {
    EXPECT_EQ(lesson8::pathCodeWordFigure(0), "R17");
    // A 5-bit code with the range of -15 .. 15 has no word beyond it.
    for (int v : {16, 17, -16, -17}) EXPECT_TRUE(lesson8::pathCodeWordFigure(v).empty()) << v;
    for (int v = -15; v <= 15; ++v) {
        // The string moves right by 17 pixels in all (with "R" only), and a
        // negative value starts with its sign bit up.
        const std::string f(lesson8::pathCodeWordFigure(v));
        int right = 0;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (f[i] == 'R') right += std::stoi(f.substr(i + 1));
        EXPECT_GE(right, 15) << v;
        EXPECT_EQ(f.rfind("U29", 0) == 0, v < 0) << v;
    }
}

// The five bits of the code word behind the synchronising pulse at x, read
// at the pulses' top in the middle of their cells (the base line carries
// the axis ticks).
std::string codeWordBits(const headless::ScriptResult& r, int x) {
    const int white = 8;  // the start-up scheme
    std::string bits;
    for (int dx : {5, 9, 12, 15, 18}) bits += r.surface.at(x + dx, 290) == white ? '1' : '0';
    return bits;
}

TEST(Lesson8Values, OverdrivenSamplesAreLimitedToFifteenAndShownInverted) {
    // The largest amplitude; then also the highest frequency with the
    // interval that reaches the largest sample of all (17.3 V).
    const struct {
        std::vector<std::string> keys;
        PathParameters p;
    } runs[] = {
        {std::vector<std::string>(5, "UP"), {21, 60, 0.75f}},
        {{"UP",    "UP",    "UP",    "UP",    "UP",    "F4",    "F4",    "F4",    "RIGHT",
          "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT",
          "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT"},
         {24, 60, 1.6f}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.keys.size());
        const auto r = runScreens(Screen{"lesson8"}, run.keys);
        const auto after = valueRow(r, 280);
        const int normal = after.front().colour;  // the first sample is 0
        int overdriven = 0;
        for (std::size_t k = 0; k < after.size(); ++k) {
            const gfx::TraceRecord& t = after[k];
            const int value = std::stoi(t.text);
            const int x = k == 0 ? 336 : t.x - 2;
            const float volts =
                lesson8::sampleVolts(lesson8::sampleValue(run.p, static_cast<int>(k)));
            EXPECT_LE(std::abs(value), 15) << t.text;
            if (std::abs(volts) < 15.5f) {
                EXPECT_EQ(t.colour, normal) << volts;
                continue;
            }
            ++overdriven;
            EXPECT_EQ(value, volts > 0 ? 15 : -15) << volts;
            EXPECT_NE(t.colour, normal) << "not marked: " << volts;
            // The red field one pixel above the digits, in a colour of its own.
            const int field = r.surface.at(t.x + 10, 279);
            EXPECT_NE(field, normal);
            EXPECT_NE(field, t.colour);
            EXPECT_EQ(codeWordBits(r, x), volts > 0 ? "01111" : "10001") << volts;
        }
        EXPECT_GE(overdriven, 2);
    }
}

TEST(Lesson8Values, ParameterLineShowsWhatTheKeysSet) {
    const struct {
        std::vector<std::string> keys;
        const char* line;
    } cases[] = {
        {{}, "Usignal 16,5 V   fsignal 0,75°/Pixel   Abtastabstand 21 Pixel"},
        {std::vector<std::string>(55, "DOWN"),
         "Usignal 0,0 V   fsignal 0,75°/Pixel   Abtastabstand 21 Pixel"},
        {{"UP", "UP", "UP", "UP", "UP", "LEFT", "F4", "F4"},
         "Usignal 18,0 V   fsignal 0,70°/Pixel   Abtastabstand 23 Pixel"},
        {std::vector<std::string>(20, "LEFT"),
         "Usignal 16,5 V   fsignal 0,05°/Pixel   Abtastabstand 21 Pixel"},
    };
    for (const auto& c : cases) {
        const auto r = runScreens(Screen{"lesson8"}, c.keys);
        const auto shown = drawnTextsAt(r.trace, 340, 93);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(cp437::toUtf8(shown.back().text), c.line);
    }
}

}  // namespace

namespace {

TEST(Lesson8Keys, AnyKeyLeavesOnceTheCaptionIsShown) {
    // F3 is trapped while the signals are shown, but not after the caption.
    const auto r = testing_support::runScreens(screens::Screen{"lesson8"}, {"x", "F3", "RET", "j"});
    EXPECT_TRUE(r.programEnded);  // the menu took RET and the exit question "j"
}

}  // namespace

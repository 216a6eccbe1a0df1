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

// The x of every quantised-value text of the last redraw (at y 280, x + 2).
std::vector<int> sampleXs(const headless::ScriptResult& r) {
    std::vector<int> xs;
    const auto texts = drawnTexts(r.trace);
    // The last redraw starts with the caption of A.
    std::size_t start = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == "analoges Eingangssignal ") start = i;
    for (std::size_t i = start; i < texts.size(); ++i)
        if (texts[i].y == 280 && texts[i].font == 32) xs.push_back(texts[i].x - 2);
    return xs;
}

int countPixels(const headless::ScriptResult& r, int x, int y1, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += r.surface.at(x, y) == colour;
    return n;
}

TEST(Lesson8Signals, EntryValuesPutFifteenSamplesAndFourteenPulses) {
    const auto r = runScreens(Screen{"lesson8"}, {});
    std::vector<int> expected{336};
    for (int k = 1; k <= 14; ++k) expected.push_back(335 + 21 * k);
    EXPECT_EQ(sampleXs(r), expected);
    // The sampling pulses of B: light green from y 130 to 154 at x 356 .. 629.
    const int lightGreen = 2;  // the start-up scheme
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(countPixels(r, 335 + 21 * k, 131, 153, lightGreen), 23) << k;
    EXPECT_EQ(countPixels(r, 335, 131, 153, lightGreen), 0);
    // The first sample: value 0.
    EXPECT_EQ(drawnTextsAt(r.trace, 321, 270).back().text, "  0.0");
    EXPECT_EQ(drawnTextsAt(r.trace, 338, 280).back().text, "  0");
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
    ASSERT_EQ(xs.size(), 11u);  // 302 / 30 + 1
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
    int largest = 0;
    for (int delta = 21; delta <= 30; ++delta)
        for (int a0 = 0; a0 <= 60; ++a0)
            for (float f0 : frequencies) {
                const PathParameters p{delta, static_cast<float>(a0), f0};
                for (int k = 0; static_cast<float>(k * delta) <= lesson8::kAxisLength; ++k) {
                    const int code =
                        lesson8::quantisedVolts(lesson8::sampleVolts(lesson8::sampleValue(p, k)));
                    largest = std::max(largest, std::abs(code));
                    ASSERT_FALSE(lesson8::pathCodeWordFigure(code).empty())
                        << delta << " " << a0 << " " << f0 << " " << k;
                }
            }
    EXPECT_EQ(largest, 17);
}

TEST(Lesson8Signal, CodeWordsAreFiveBitDualWordsSeventeenPixelsLong) {
    EXPECT_EQ(lesson8::pathCodeWordFigure(0), "R17");
    EXPECT_TRUE(lesson8::pathCodeWordFigure(18).empty());
    EXPECT_TRUE(lesson8::pathCodeWordFigure(-18).empty());
    for (int v = -17; v <= 17; ++v) {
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

}  // namespace

namespace {

TEST(Lesson8Keys, AnyKeyLeavesOnceTheCaptionIsShown) {
    // F3 is trapped while the signals are shown, but not after the caption.
    const auto r = testing_support::runScreens(screens::Screen{"lesson8"}, {"x", "F3", "RET", "j"});
    EXPECT_TRUE(r.programEnded);  // the menu took RET and the exit question "j"
}

}  // namespace

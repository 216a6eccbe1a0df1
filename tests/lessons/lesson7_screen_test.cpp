// Lesson 7 run on the headless machine: the entry, the modes and their
// keys, the rate line, the two diagrams and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson7/lesson7.h"
#include "tests/lessons/lesson7_fixture.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace lesson7 {
namespace {

// Starts the program directly on the lesson's screen and feeds it the scripted keys. The gap is
// the virtual time, in seconds, that each key adds; the timing tests below count on it.
headless::ScriptResult run(const std::vector<std::string>& tokens, double gap = 0.5) {
    return testing_support::runScreens(screens::Screen{"lesson7"}, tokens, gap);
}

TEST(Lesson7Screen, EntryDrawsBothHalvesAtOnceAndTheOverviewFooter) {
    // The short gap lets a pause show up: a slow pass over 26 pulses would take 0.78 s, far above
    // the limit of 0.1 s.
    const auto r = run({}, 0.01);
    EXPECT_LT(r.virtualSeconds, 0.1);  // no pause before the pulses
    EXPECT_EQ(samplingDiagramsDrawn(r), 1);
    EXPECT_EQ(quantisationDiagramsDrawn(r), 1);
    EXPECT_EQ(countText(r, kOverviewFooterText), 1);
    EXPECT_EQ(lastRateLine(r),
              (RateLine{"Samplingfrequenz =  8.0kHz", std::string("Tastpulsabstand = 125µs"_cp)}));
    EXPECT_EQ(countText(r, kLessonCaption), 0);
}

// The delay can't be seen in the finished picture, so it is measured as virtual time: 0.03 s per
// pulse, plus one gap for each key.
TEST(Lesson7Screen, SampleDelayIsUsedFromTheFirstF3UntilTheLessonIsLeft) {
    constexpr double kPass12 = 26 * 0.03;  // 26 pulses at spacing 12
    const double gap = 0.01;
    EXPECT_LT(run({"F4"}, gap).virtualSeconds, 0.1);
    EXPECT_NEAR(run({"F3"}, gap).virtualSeconds, gap + kPass12, 0.05);
    // Back in the overview and in the other mode the pause is kept for the
    // next F3.
    EXPECT_NEAR(run({"F3", "RET", "F4", "F3"}, gap).virtualSeconds, 4 * gap + 2 * kPass12, 0.08);
    // 151 pulses at spacing 2: the pass after one more F3 takes 4.5 s.
    std::vector<std::string> narrowest{"F3"};
    for (int i = 0; i < 10; ++i) narrowest.push_back("LEFT");
    // Each LEFT redraws slowly at its own spacing on the way from 12 to 2. Subtracting this run
    // cancels those passes and leaves the time of the last F3 alone.
    const double before = run(narrowest, gap).virtualSeconds;
    narrowest.push_back("F3");
    EXPECT_NEAR(run(narrowest, gap).virtualSeconds - before, 151 * 0.03, 0.05);
}

// The expected values fit a rate of 96 / spacing in kHz and its reciprocal. Spacing 11, for
// example, gives 8.73 kHz and 114.6 µs, shown as 8.7 and 115.
TEST(Lesson7Screen, RateLineFollowsTheSpacing) {
    struct Case {
        int rightPresses;  // negative: left presses
        RateLine shown;
    };
    // The presses count from the entry spacing of 12, so -10 and 13 land on the bounds 2 and 25.
    const Case cases[] = {
        {0, {"Samplingfrequenz =  8.0kHz", std::string("Tastpulsabstand = 125µs"_cp)}},
        {-10, {"Samplingfrequenz = 48.0kHz", std::string("Tastpulsabstand =  21µs"_cp)}},
        {13, {"Samplingfrequenz =  3.8kHz", std::string("Tastpulsabstand = 260µs"_cp)}},
        {-1, {"Samplingfrequenz =  8.7kHz", std::string("Tastpulsabstand = 115µs"_cp)}},
    };
    for (const Case& c : cases) {
        // F3 has to come first: straight after the entry a cursor key would leave the lesson
        // instead of changing the spacing.
        std::vector<std::string> keys{"F3"};
        for (int i = 0; i < std::abs(c.rightPresses); ++i)
            keys.push_back(c.rightPresses < 0 ? "LEFT" : "RIGHT");
        EXPECT_EQ(lastRateLine(run(keys, 0.01)), c.shown) << c.rightPresses;
    }
}

TEST(Lesson7Screen, SpacingStopsAtItsBoundsButTheRateLineIsStillRedrawn) {
    std::vector<std::string> keys{"F3"};
    for (int i = 0; i < 11; ++i) keys.push_back("LEFT");
    auto r = run(keys, 0.01);
    // The tenth LEFT reaches spacing 2 and the eleventh changes nothing, so a second line with the
    // same rate proves the redraw.
    EXPECT_EQ(countText(r, "Samplingfrequenz = 48.0kHz"), 2);
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(2));
    // One drawing at the entry, one for F3 and one for each LEFT, the ineffective last one
    // included.
    EXPECT_EQ(samplingDiagramsDrawn(r), 1 + 1 + 11);

    keys = {"F3"};
    for (int i = 0; i < 14; ++i) keys.push_back("RIGHT");
    r = run(keys, 0.01);
    EXPECT_EQ(countText(r, "Samplingfrequenz =  3.8kHz"), 2);
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(25));
}

// The pulses cover 300 pixels from column 13 to 313, both ends included, so there are 300 /
// spacing + 1 of them: 26 at 12, 151 at 2, 13 at 25.
TEST(Lesson7Screen, PulsesStandEverySpacingPixelsFromTheAxis) {
    EXPECT_EQ(pulseColumns(run({}).surface), expectedPulseColumns(12));
    EXPECT_EQ(expectedPulseColumns(12).size(), 26u);
    EXPECT_EQ(expectedPulseColumns(2).size(), 151u);
    EXPECT_EQ(expectedPulseColumns(25).size(), 13u);
    EXPECT_EQ(expectedPulseColumns(25).back(), 313);
    std::vector<std::string> keys{"F3"};
    for (int i = 0; i < 10; ++i) keys.push_back("LEFT");
    EXPECT_EQ(pulseColumns(run(keys, 0.01).surface), expectedPulseColumns(2));
}

TEST(Lesson7Screen, CursorKeysLeaveTheOverviewBeforeAnyMode) {
    for (const char* key : {"LEFT", "RIGHT", "UP", "DOWN"}) {
        const auto r = run({key});
        EXPECT_EQ(countText(r, kLessonCaption), 1) << key;
        // A single diagram and the unchanged rate show that the key was taken as leaving, not as a
        // change of spacing as well.
        EXPECT_EQ(samplingDiagramsDrawn(r), 1) << key;
        EXPECT_EQ(lastRateLine(r).frequency, "Samplingfrequenz =  8.0kHz") << key;
    }
}

TEST(Lesson7Screen, EachModeLeavesWithTheOtherModesCursorKeys) {
    for (const auto& keys : std::vector<std::vector<std::string>>{
             {"F3", "UP"}, {"F3", "DOWN"}, {"F4", "LEFT"}, {"F4", "RIGHT"}}) {
        const auto r = run(keys);
        EXPECT_EQ(countText(r, kLessonCaption), 1) << keys[1];
    }
}

TEST(Lesson7Screen, ModesShowTheirFootersAndRedrawTheirDiagrams) {
    // The entry already draws each diagram once, so two F3 give three sampling diagrams and one F4
    // gives two staircases, while the footers count the key presses alone.
    const auto r = run({"F3", "F4", "F3"}, 0.01);
    EXPECT_EQ(countText(r, kSamplingFooterText), 2);
    EXPECT_EQ(countText(r, kQuantisationFooterText), 1);
    EXPECT_EQ(samplingDiagramsDrawn(r), 3);
    EXPECT_EQ(quantisationDiagramsDrawn(r), 2);
    EXPECT_EQ(countText(r, kLessonCaption), 0);
}

// Unlike at the entry, the cursor keys of the sampling mode stay active in the overview after
// RETURN. They change the stored spacing and the rate line, here 96 / 10 = 9.6 kHz, but not the
// pulses.
TEST(Lesson7Screen, ReturnGoesBackToTheOverviewWhereLeftAndRightStillChangeTheRate) {
    auto r = run({"F3", "RET", "LEFT", "LEFT"}, 0.01);
    EXPECT_EQ(countText(r, kOverviewFooterText), 2);
    EXPECT_EQ(countText(r, kLessonCaption), 0);
    EXPECT_EQ(lastRateLine(r).frequency, "Samplingfrequenz =  9.6kHz");
    EXPECT_EQ(samplingDiagramsDrawn(r), 2);  // the diagram waits for the next F3
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(12));

    r = run({"F3", "RET", "LEFT", "LEFT", "F3"}, 0.01);
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(10));
}

TEST(Lesson7Screen, F4AlwaysStartsWithStairWidth10) {
    auto r = run({"F4", "DOWN", "DOWN"}, 0.01);
    EXPECT_EQ(pointerEndX(r.surface), 571);  // 567 + 8 / 2
    // Had the width of 8 survived the detour through F3, the pointer would end at 571 again; 572
    // is 567 + 10 / 2.
    r = run({"F4", "DOWN", "DOWN", "F3", "F4"}, 0.01);
    EXPECT_EQ(pointerEndX(r.surface), 572);
    r = run({"F4", "UP", "RET", "F4"}, 0.01);
    EXPECT_EQ(pointerEndX(r.surface), 572);
}

// From width 10, seven DOWN reach the lower bound 3 and six UP the upper bound 16, so the last
// press of each run has no effect on the width.
TEST(Lesson7Screen, StairWidthStopsAtItsBoundsButTheDiagramIsStillRedrawn) {
    std::vector<std::string> keys{"F4"};
    for (int i = 0; i < 8; ++i) keys.push_back("DOWN");
    auto r = run(keys, 0.01);
    EXPECT_EQ(quantisationDiagramsDrawn(r), 1 + 1 + 8);
    EXPECT_EQ(pointerEndX(r.surface), 568);  // 567 + 3 / 2, rounded to even
    expectStairs(r.surface, 3);

    keys = {"F4"};
    for (int i = 0; i < 7; ++i) keys.push_back("UP");
    r = run(keys, 0.01);
    EXPECT_EQ(pointerEndX(r.surface), 575);
    expectStairs(r.surface, 16);
}

}  // namespace
}  // namespace lesson7

namespace lesson7 {
namespace {

TEST(Lesson7Screen, MenuKey7OpensTheLessonAndTwoKeysLeadBackToTheMenu) {
    using testing_support::findRecord;
    const auto isCaption = [](const gfx::TraceRecord& t) {
        return t.op == "drawText" && t.text == kLessonCaption;
    };
    // A screen clear after the caption stands for the menu being drawn again; its absence means
    // the lesson is still waiting for a key.
    const auto isClear = [](const gfx::TraceRecord& t) { return t.op == "clearScreen"; };
    const auto isTitle = [](const gfx::TraceRecord& t) {
        return t.op == "drawText" && t.x == 15 && t.y == 0 && t.font == 34 &&
               t.text ==
                   ">>>>>    Grundsätze und Störungen bei der Digitalisierung von Signalen    <<<<< "_cp;
    };

    auto r = testing_support::runProgram({"7", "RET"});
    const int title = findRecord(r.trace, isTitle);
    // The search gives a negative index when nothing matches. The test must stop here then,
    // because the cast below would turn that into a huge index.
    ASSERT_GE(title, 0);
    EXPECT_EQ(
        r.trace.records()[static_cast<std::size_t>(title)].text,
        ">>>>>    Grundsätze und Störungen bei der Digitalisierung von Signalen    <<<<< "_cp);
    int caption = findRecord(r.trace, isCaption);
    ASSERT_GT(caption, title);
    EXPECT_LT(findRecord(r.trace, isClear, caption), 0);  // still in the lesson

    // The same keys with one more: RET brings the caption, x answers it.
    r = testing_support::runProgram({"7", "RET", "x"});
    caption = findRecord(r.trace, isCaption);
    ASSERT_GE(caption, 0);
    EXPECT_GT(findRecord(r.trace, isClear, caption), caption);  // the menu is drawn again
}

}  // namespace
}  // namespace lesson7

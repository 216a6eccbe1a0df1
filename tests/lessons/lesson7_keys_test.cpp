// Lesson 7 under keys that arrive while it draws, and the way out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gfx/machine.h"
#include "lessons/lesson7/lesson7.h"
#include "platform/headless/script.h"
#include "shell/startup.h"
#include "tests/lessons/lesson7_fixture.h"

namespace lesson7 {
namespace {

// Keys pressed at fixed moments of a virtual clock, whatever the program
// is doing then: the way a learner presses keys while a diagram is drawn.
// Every presented frame is handed to a watcher.
class TimedKeysPlatform final : public gfx::Platform {
public:
    struct TimedKey {
        double at;
        gfx::KeyPress key;
    };

    explicit TimedKeysPlatform(std::vector<TimedKey> keys) : keys_(std::move(keys)) {}

    std::function<void(const gfx::Surface&)> onFrame;

    void present(const gfx::Surface& s) override {
        if (onFrame) onFrame(s);
    }
    void pollKeys(gfx::KeySink& sink) override { deliverDue(sink); }
    void waitKeys(gfx::KeySink& sink, double seconds) override {
        double until = now_ + seconds;
        if (next_ < keys_.size()) until = std::min(until, std::max(now_, keys_[next_].at));
        now_ = until;
        deliverDue(sink);
    }
    void keyBufferEmpty(gfx::KeySink&, bool willWait) override {
        if (willWait && next_ >= keys_.size()) throw gfx::ProgramEnd{};
    }
    double now() override { return now_; }
    void tone(int, double) override {}

private:
    void deliverDue(gfx::KeySink& sink) {
        while (next_ < keys_.size() && keys_[next_].at <= now_) sink.keyPressed(keys_[next_++].key);
    }

    std::vector<TimedKey> keys_;
    std::size_t next_ = 0;
    double now_ = 0;
};

constexpr gfx::KeyPress kF3{true, gfx::scan::F1 + 2};
constexpr gfx::KeyPress kLeft{true, gfx::scan::Left};
constexpr gfx::KeyPress kReturn{false, 13};
constexpr gfx::KeyPress kLetterX{false, 'x'};
constexpr gfx::KeyPress kLetterY{false, 'y'};

struct TimedRun {
    gfx::Surface surface;
    gfx::Trace trace;
    std::vector<std::vector<int>> pulseFrames;  // the pulse columns of every frame shown
    bool returnedToMenu = false;
};

TimedRun runWithTimedKeys(std::vector<TimedKeysPlatform::TimedKey> keys) {
    TimedKeysPlatform platform(std::move(keys));
    gfx::Machine m(platform);
    m.enableTrace(true);
    screens::App app(m);
    shell::startUp(app);
    app.c = scheme('c');
    TimedRun run;
    platform.onFrame = [&run](const gfx::Surface& s) {
        run.pulseFrames.push_back(pulseColumns(s));
    };
    try {
        run.returnedToMenu = enterLesson7(app) == screens::Screen::MainMenu;
    } catch (const gfx::ProgramEnd&) {
    }
    run.surface = m.surface();
    run.trace = m.trace();
    return run;
}

// The pulses shown belong to a single spacing: the first ones of it, in order.
bool drawnWithOneSpacing(const std::vector<int>& columns) {
    if (columns.size() < 2) return columns.empty() || columns[0] == 13;
    const std::vector<int> all = expectedPulseColumns(columns[1] - columns[0]);
    return columns.size() <= all.size() && std::equal(columns.begin(), columns.end(), all.begin());
}

TEST(Lesson7Keys, KeyPressedWhileTheSlowDiagramIsDrawnTakesEffectInTheNextDrawing) {
    // F3 starts a slow drawing of 0.8 s; <- comes in the middle of it.
    const TimedRun r = runWithTimedKeys({{1.0, kF3}, {1.3, kLeft}});
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(11));
    EXPECT_EQ(lastRateLine(r.trace).frequency, "Samplingfrequenz =  8.7kHz");
    EXPECT_EQ(samplingDiagramsDrawn(r.trace), 3);
    const auto complete12 =
        std::find(r.pulseFrames.begin(), r.pulseFrames.end(), expectedPulseColumns(12));
    EXPECT_NE(complete12, r.pulseFrames.end()) << "the running drawing was not finished";
    for (const std::vector<int>& frame : r.pulseFrames)
        ASSERT_TRUE(drawnWithOneSpacing(frame)) << "a frame shows pulses of two spacings";
}

TEST(Lesson7Keys, SeveralKeysDuringOneDrawingAreShownTogetherInTheNext) {
    const TimedRun r = runWithTimedKeys({{1.0, kF3}, {1.3, kLeft}, {1.4, kLeft}});
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(10));
    EXPECT_EQ(samplingDiagramsDrawn(r.trace), 3);
}

TEST(Lesson7Keys, AChangeAcceptedBeforeReturnIsStillDrawn) {
    // <- and RETURN both come while the diagram is drawn: the diagram shows
    // the new spacing before the overview footer comes back.
    const TimedRun r = runWithTimedKeys({{1.0, kF3}, {1.3, kLeft}, {1.4, kReturn}});
    EXPECT_EQ(pulseColumns(r.surface), expectedPulseColumns(11));
    EXPECT_EQ(countText(r.trace, kOverviewFooterText), 2);
    EXPECT_EQ(countText(r.trace, kLessonCaption), 0);
}

TEST(Lesson7Keys, KeysTypedAheadOfTheCaptionAreDiscarded) {
    // x leaves; y was typed before the caption appeared and does not count
    // as the key that returns to the menu.
    TimedRun r = runWithTimedKeys({{1.0, kF3}, {1.2, kLetterX}, {1.25, kLetterY}});
    EXPECT_EQ(countText(r.trace, kLessonCaption), 1);
    EXPECT_FALSE(r.returnedToMenu);

    r = runWithTimedKeys({{1.0, kF3}, {1.2, kLetterX}, {1.25, kLetterY}, {3.0, kLetterY}});
    EXPECT_TRUE(r.returnedToMenu);
}

// The lesson on the scripted runner; after it returns, the next key is read
// as the main menu would read it.
struct ExitRun {
    headless::ScriptResult result;
    bool returnedToMenu = false;
    std::string keyAfterwards;
};

ExitRun runUntilTheMenu(const std::vector<std::string>& tokens) {
    ExitRun run;
    run.result = headless::runScript(headless::parseScript(tokens), {}, [&run](gfx::Machine& m) {
        screens::App app(m);
        shell::startUp(app);
        app.c = scheme('c');
        run.returnedToMenu = enterLesson7(app) == screens::Screen::MainMenu;
        run.keyAfterwards = m.waitAndReadKey();
        return 0;
    });
    return run;
}

TEST(Lesson7Keys, LeavingTakesTwoPresses) {
    for (const char* first : {"RET", "x", "F1", "F2", "ESC"}) {
        ExitRun r = runUntilTheMenu({first});
        EXPECT_EQ(countText(r.result.trace, kLessonCaption), 1) << first;
        EXPECT_FALSE(r.returnedToMenu) << first;
        r = runUntilTheMenu({first, "x"});
        EXPECT_TRUE(r.returnedToMenu) << first;
    }
}

TEST(Lesson7Keys, EveryKeyAfterTheCaptionReturnsToTheMenuWithTheTrapsOff) {
    // From a mode, with F3, F4 and the cursor keys trapped until then.
    for (const char* second : {"F3", "F4", "LEFT", "UP", "RET"}) {
        const ExitRun r = runUntilTheMenu({"F3", "x", second, "LEFT"});
        EXPECT_TRUE(r.returnedToMenu) << second;
        EXPECT_EQ(countText(r.result.trace, kSamplingFooterText), 1) << second;
        EXPECT_EQ(r.keyAfterwards, gfx::key::Left) << second;
    }
}

}  // namespace
}  // namespace lesson7

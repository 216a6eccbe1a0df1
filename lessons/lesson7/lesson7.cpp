#include "lessons/lesson7/lesson7.h"

#include <string_view>

#include "lessons/lesson7/controls.h"
#include "lessons/lesson7/disturbances_text.h"
#include "lessons/lesson7/footers.h"
#include "lessons/lesson7/lesson7_description.h"
#include "lessons/lesson7/principles_text.h"
#include "lessons/lesson7/quantisation_diagram.h"
#include "lessons/lesson7/sampling_diagram.h"
#include "lessons/lesson7/settings.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_frame.h"
#include "screens/screen_geometry.h"

namespace lesson7 {

namespace {

constexpr std::string_view kTitle =
    ">>>>>    Grundsätze und Störungen bei der Digitalisierung von Signalen    <<<<< "_cp;

// One visit of the lesson: its values, its control state and the diagrams
// that still have to be drawn again for keys already accepted.
class Lesson {
public:
    explicit Lesson(screens::App& app) : app_(app), m_(app.m) {}

    screens::Screen run() {
        drawScreen();
        for (Key key : kTrappableKeys) m_.onKey(trapNumberOf(key), [this, key] { press(key); });
        m_.keyTrapOff(gfx::trap::F1);
        m_.keyTrapOff(gfx::trap::F2);
        control_ = {};
        drawOverviewFooter(app_);
        syncTraps();
        return controlLoop();
    }

private:
    void drawScreen() {
        m_.clearScreen();
        screens::drawLessonFrame(
            app_, {.title = kTitle, .titleX = 15, .fillBars = true, .dividerX = 317});

        drawPrinciplesText(app_);
        settings_ = Settings{};
        showSamplingRate(app_, settings_);
        drawSamplingDiagram(app_, settings_);
        drawDisturbancesText(app_);
        drawQuantisationDiagram(app_, settings_);
        noteDescription();
    }

    void noteDescription() {
        m_.noteScreen(gfx::ScreenNote::Description, describeLesson7(settings_));
    }

    // Every accepted key is followed by a complete redraw of its diagram
    // with the values in force by then. Handlers run only where a key is
    // read, never inside a drawing, so a key pressed while the slow
    // sampling diagram is drawn is seen after it and drawn in the next one.
    screens::Screen controlLoop() {
        for (;;) {
            redrawPendingDiagrams();
            const bool keyRead = m_.keyWaiting();  // runs the handlers of keys pressed meanwhile
            if (samplingPending_ || quantisationPending_) continue;
            if (!keyRead) {
                m_.waitKeyPress();
                continue;
            }
            press(keyOf(m_.readKey()));
            if (control_.mode == Mode::Leaving) press(keyOf(m_.waitAndReadKey()));
            if (control_.mode == Mode::MainMenu) return screens::Screen::MainMenu;
        }
    }

    void press(Key key) {
        const Transition t = transition(control_, key);
        control_ = t.to;
        perform(t.action);
        syncTraps();
        if (t.redraw == Diagram::Sampling) samplingPending_ = true;
        if (t.redraw == Diagram::Quantisation) quantisationPending_ = true;
    }

    void perform(Action action) {
        switch (action) {
            case Action::SelectSamplingMode:
                drawSamplingFooter(app_);
                settings_.sampleDelay = kSlowSampleDelay;
                break;
            case Action::SelectQuantisationMode:
                drawQuantisationFooter(app_);
                settings_.stepWidth = kDefaultStepWidth;
                break;
            case Action::NarrowSampleSpacing: narrowSampleSpacing(app_, settings_); break;
            case Action::WidenSampleSpacing: widenSampleSpacing(app_, settings_); break;
            case Action::WidenStepWidth: widenStepWidth(settings_); break;
            case Action::NarrowStepWidth: narrowStepWidth(settings_); break;
            case Action::ShowOverviewFooter: drawOverviewFooter(app_); break;
            case Action::ShowCaption: showCaption(); break;
            case Action::ReturnToMenu: screens::resetKeyTraps(m_); break;
        }
    }

    void showCaption() {
        m_.line(1, screens::kFooterInsideTop, 554, screens::kFooterInsideBottom,
                app_.c.colBackground, gfx::LineKind::FilledBox);
        screens::drawFooterCaption(app_);
        m_.setColour(app_.c.colYellow);
        // The handlers refer to this visit; none may run once it is ending.
        screens::resetKeyTraps(m_);
        m_.flushKeys();
    }

    void syncTraps() {
        for (Key key : kTrappableKeys) {
            if (isTrapped(control_, key))
                m_.keyTrapOn(trapNumberOf(key));
            else
                m_.keyTrapOff(trapNumberOf(key));
        }
    }

    void redrawPendingDiagrams() {
        if (!samplingPending_ && !quantisationPending_) return;
        if (samplingPending_) {
            samplingPending_ = false;
            drawSamplingDiagram(app_, settings_);
        }
        if (quantisationPending_) {
            quantisationPending_ = false;
            drawQuantisationDiagram(app_, settings_);
        }
        noteDescription();
    }

    screens::App& app_;
    gfx::Machine& m_;
    Settings settings_;
    ControlState control_;
    bool samplingPending_ = false;
    bool quantisationPending_ = false;
};

}  // namespace

screens::Screen enterLesson7(screens::App& app) { return Lesson(app).run(); }

}  // namespace lesson7

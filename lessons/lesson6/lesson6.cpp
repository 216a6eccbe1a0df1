#include "lessons/lesson6/lesson6.h"

#include "gfx/machine.h"
#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/code_signals.h"
#include "lessons/lesson6/code_table.h"
#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/footers.h"
#include "lessons/lesson6/number_panel.h"
#include "lessons/lesson6/transmission.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"

namespace lesson6 {

namespace {

constexpr std::string_view kTitle =
    ">>>>>     Verschiedene Binärcodes: BCD, Aiken, Exzess-3, Gray, 2-aus-5     <<<<<"_cp;

// The lesson reads its keys itself, none is trapped: function and cursor
// keys arrive as key strings, and every key read is followed by the
// redraw that shows its effect.
class Lesson {
public:
    explicit Lesson(screens::App& app) : l_(app) {}

    screens::Screen run() {
        drawScreen();
        for (;;) {
            const std::string key = l_.m.waitAndReadKey();
            if (!tableKey(key)) return screens::leaveLesson(l_.app);
        }
    }

private:
    void drawScreen() {
        gfx::Machine& m = l_.m;
        m.clearScreen();
        screens::resetKeyTraps(m);  // the menu's F1 and F2 too
        screens::drawLessonFrame(
            l_.app, {.title = kTitle, .titleX = 23, .fillBars = true, .dividerX = 317});
        m.line(1, kLowerHalfTop - 1, 638, kLowerHalfTop - 1, l_.c.colWhite);
        drawTableFooter(l_.app);
        drawCodeTable(l_);
        showCodeSignals(l_);
        drawCodeExplanation(l_);
    }

    // False for a key that leaves the lesson.
    bool tableKey(const std::string& key) {
        if (key == gfx::key::Down || key == gfx::key::Up) {
            const int before = l_.selectedRow;
            l_.selectedRow = key == gfx::key::Down ? nextRow(before) : previousRow(before);
            redrawTableRow(l_, before);
            redrawTableRow(l_, l_.selectedRow);
            showCodeSignals(l_);
            return true;
        }
        if (key == gfx::key::function(4)) {
            runNumberMode();
        } else if (key == gfx::key::function(5)) {
            runErrorMode();
        } else {
            // A function or cursor key without a task here does nothing (F1
            // and F2 open no notes inside a lesson); a character key leaves.
            return key.size() != 1;
        }
        backToTable();
        return true;
    }

    void backToTable() {
        l_.view = View::Table;
        drawTableFooter(l_.app);
        drawCodeExplanation(l_);
    }

    void runNumberMode() {
        gfx::Machine& m = l_.m;
        l_.view = View::Number;
        drawNumberQuestionFooter(l_.app);
        drawNumberPanel(l_);
        if (!askNumber(l_)) return;  // ESC before the first number
        drawNumberFooter(l_.app);
        showNumberCodes(l_);
        for (;;) {
            const std::string key = m.waitAndReadKey();
            if (key == gfx::key::Return || key == gfx::key::Escape) return;
            if (key == gfx::key::Left) {
                decrementNumber(l_);
            } else if (key == gfx::key::Right) {
                incrementNumber(l_);
            } else if (key == gfx::key::function(4)) {
                drawNumberQuestionFooter(l_.app);
                askNumber(l_);  // ESC keeps the number shown
                drawNumberFooter(l_.app);
            } else {
                continue;  // no other key has a meaning here
            }
            showNumberCodes(l_);
        }
    }

    void runErrorMode() {
        l_.view = View::Error;
        l_.transmission = {};
        drawErrorFooter(l_.app);
        drawErrorPanel(l_);
        for (;;) {
            const std::string key = l_.m.waitAndReadKey();
            Transmission& t = l_.transmission;
            const ErrorKey action = errorKeyOf(key, t.sent);
            switch (action) {
                case ErrorKey::Leave: return;
                case ErrorKey::Send:
                    send(t, *printableAscii(key));
                    showKeyRequest(l_);
                    break;
                case ErrorKey::Flip: flipMarkedBit(t); break;
                case ErrorKey::MarkEarlier: markEarlierBit(t); break;
                case ErrorKey::MarkLater: markLaterBit(t); break;
                case ErrorKey::NotAscii:
                case ErrorKey::NotPrintable:
                case ErrorKey::NoCharacter: showKeyHint(l_, action); continue;
            }
            showTransmission(l_);
        }
    }

    Lesson6 l_;
};

}  // namespace

screens::Screen enterLesson6(screens::App& app) { return Lesson(app).run(); }

}  // namespace lesson6

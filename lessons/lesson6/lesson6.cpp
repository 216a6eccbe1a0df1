/*
 * Runs one visit of the lesson as a key loop over the code table, with a nested loop for each of
 * the two modes. Control stays in a mode's loop until a back key ends it, and the table view is
 * then put back. Each loop blocks on a key, has it translated into an action, changes the shared
 * state in l_ and redraws from that state.
 */
#include "lessons/lesson6/lesson6.h"

#include "gfx/machine.h"
#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/code_signals.h"
#include "lessons/lesson6/code_table.h"
#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/footers.h"
#include "lessons/lesson6/lesson6_keys.h"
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
            switch (tableKeyOf(l_.m.waitAndReadKey())) {
                case TableKey::NextRow: selectRow(nextRow(l_.selectedRow)); break;
                case TableKey::PreviousRow: selectRow(previousRow(l_.selectedRow)); break;
                case TableKey::CodeNumber:
                    runNumberMode();
                    backToTable();
                    break;
                case TableKey::SendCharacter:
                    runErrorMode();
                    backToTable();
                    break;
                case TableKey::Nothing: break;
                case TableKey::Leave: return screens::leaveLesson(l_.app);
            }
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

    // The old index is kept because two rows need a redraw: the one that loses the selection and
    // the one that gains it. The new index is stored before either is drawn.
    void selectRow(int row) {
        const int before = l_.selectedRow;
        l_.selectedRow = row;
        redrawTableRow(l_, before);
        redrawTableRow(l_, row);
        showCodeSignals(l_);
    }

    // The modes work in the lower halves and the footer, so these are restored and the table above
    // is left standing.
    void backToTable() {
        drawTableFooter(l_.app);
        drawCodeExplanation(l_);
    }

    void runNumberMode() {
        drawNumberQuestionFooter(l_.app);
        drawNumberPanel(l_);
        if (!askNumber(l_)) return;  // ESC before the first number
        drawNumberFooter(l_.app);
        showNumberCodes(l_);
        for (;;) {
            switch (numberKeyOf(l_.m.waitAndReadKey())) {
                case NumberKey::Back: return;
                case NumberKey::StepDown: decrementNumber(l_); break;
                case NumberKey::StepUp: incrementNumber(l_); break;
                case NumberKey::AskAgain:
                    drawNumberQuestionFooter(l_.app);
                    // The result can be ignored: askNumber leaves the input field blank on ESC,
                    // and the redraw after the switch writes the unchanged number back into it.
                    askNumber(l_);  // ESC keeps the number shown
                    drawNumberFooter(l_.app);
                    break;
                // Here continue goes on with the key loop and skips the redraw, while the break of
                // the other cases leaves just the switch and reaches it.
                case NumberKey::Nothing: continue;
            }
            showNumberCodes(l_);
        }
    }

    void runErrorMode() {
        // A frame from an earlier stay in this mode is dropped, so the mode starts with nothing
        // sent and SPACE counts as a character again.
        l_.transmission = {};
        drawErrorFooter(l_.app, false);
        drawErrorPanel(l_);
        for (;;) {
            const std::string key = l_.m.waitAndReadKey();
            Transmission& t = l_.transmission;
            const ErrorKey action = errorKeyOf(key, t.sent);
            switch (action) {
                case ErrorKey::Leave: return;
                case ErrorKey::Send:
                    // Has to be tested before send() sets t.sent; the footer thus changes with the
                    // first character and not with later ones.
                    if (!t.sent) drawErrorFooter(l_.app, true);
                    // The dereference relies on errorKeyOf, which answers Send only if
                    // printableAscii has a value for this same key.
                    send(t, *printableAscii(key));
                    showKeyRequest(l_);
                    break;
                case ErrorKey::Flip: flipMarkedBit(t); break;
                case ErrorKey::MarkEarlier: markEarlierBit(t); break;
                case ErrorKey::MarkLater: markLaterBit(t); break;
                case ErrorKey::NotAscii:
                case ErrorKey::NotPrintable:
                // A refused key leaves the transmission as it was, and before the first character
                // there is no frame to draw, so the redraw is skipped.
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

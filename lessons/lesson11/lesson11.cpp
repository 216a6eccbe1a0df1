#include "lessons/lesson11/lesson11.h"

#include "lessons/lesson11/hamming_keys.h"
#include "lessons/lesson11/lesson11_parts.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_ui.h"

namespace lesson11 {

namespace {

constexpr int kQuestionCol = 2;
constexpr int kTypedLength = 8;

// The data question in the verdict's place, asked until the line is four
// bits or a hex digit; ESC keeps the data word as it is.
void askData(screens::App& app, HammingLesson& s) {
    gfx::Machine& m = app.m;
    clearVerdict(app);
    showVerdictLine(app, 2,
                    "Vier Bits d1 d2 d3 d4 (z. B. 1011) oder eine Hexziffer 0 ... F, "
                    "dann RETURN; ESC bricht ab.",
                    app.c.colWhite);
    for (;;) {
        m.setColour(app.c.colYellow);
        m.locate(kQuestionRow, kQuestionCol);
        m.printText(std::string(kTypedLength + 40, ' '));
        m.locate(kQuestionRow, kQuestionCol);
        const auto line = m.inputLineOrEscape("Daten? ", kTypedLength);
        if (!line) return;
        if (const auto data = dataOfLine(*line)) {
            s.data = *data;
            return;
        }
        clearVerdict(app);
        showVerdictLine(app, 2, "Das sind keine vier Bits und keine Hexziffer. Bitte noch einmal.",
                        app.c.colRed);
    }
}

}  // namespace

screens::Screen enterLesson11(screens::App& app) {
    gfx::Machine& m = app.m;
    // The lesson reads its keys itself, none is trapped: the cursor keys
    // arrive as key strings like the digits.
    screens::resetKeyTraps(m);

    HammingLesson lesson;  // 1011 in the (7,4) code, nothing flipped, on every entry

    m.clearScreen();
    drawLesson11Frame(app);
    drawLesson11Notes(app);
    drawLesson11Footer(app, lesson.extended);
    for (;;) {
        drawWordPanel(app, lesson);
        drawCircles(app, lesson);
        KeyAction action = applyHammingKey(lesson, m.waitAndReadKey());
        while (action == KeyAction::Nothing) action = applyHammingKey(lesson, m.waitAndReadKey());
        if (action == KeyAction::Leave) return screens::leaveLesson(app);
        if (action == KeyAction::AskData) askData(app, lesson);
        if (action == KeyAction::SwitchCode) drawLesson11Footer(app, lesson.extended);
    }
}

}  // namespace lesson11

/*
 * Draws the result page of a finished round and runs the key loops around it. showResult draws the
 * page, hands the report to the machine and waits; L goes to reviewSolutions, which draws over the
 * same screen, so the result is drawn again afterwards. The table is laid out from the right edge
 * leftwards, its columns measured from the round's own texts before anything is drawn. The
 * RoundResult is only read, so the page can be redrawn as often as needed.
 */
#include "exercises/result_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/exercise_frame.h"
#include "exercises/round_report.h"
#include "exercises/task_drawing.h"
#include "exercises/task_text.h"
#include "exercises/wrapped_text.h"
#include "gfx/cp437.h"

namespace exercises {

namespace {

constexpr int kNumberX = 10, kTaskX = 36, kRightEdge = 630, kGap = 8;
constexpr int kTableTop = 110, kTableBottom = 462;

// The longest text of a column in font 35, but no less than its heading.
int columnWidth(const gfx::FontKit& kit, std::string_view heading,
                const std::vector<std::string_view>& cells) {
    // Measures in the fonts that drawTable and drawCell draw with, 31 for headings and 35 for
    // cells; a change of font there has to be made here too.
    int widest = kit.textWidth(31, 1, heading);
    for (std::string_view cell : cells) widest = std::max(widest, kit.textWidth(35, 0, cell));
    return widest;
}

// A cell of `width` pixels in a row of `pitch`: one line of font 35 where
// it fits, else as many lines of font 32 as the row has room for.
void drawCell(screens::App& app, int x, int y, int width, int pitch, int colour,
              std::string_view text) {
    gfx::Machine& m = app.m;
    if (m.kit().textWidth(35, 0, text) <= width) {
        m.drawText(y, x, colour, 35, 0, text);
        return;
    }
    int lineY = y;
    for (const std::string& line : wrappedLines(m.kit(), 32, 0, text, width)) {
        // Stops before a line that would run into the next row. With a pitch of 20, lines start at
        // y and y + 8; a third would end at y + 24, so the rest of the text is left out.
        if (lineY + 8 > y + pitch) break;
        m.drawText(lineY, x, colour, 32, 0, line);
        lineY += 8;
    }
}

// The view may point into the TaskResult itself, so it must not outlive it. An empty answer is
// what Round::resultLeftEarly enters for a task that was not reached.
std::string_view answerText(const TaskResult& t) {
    return t.answer.empty() ? std::string_view("(keine)") : std::string_view(t.answer);
}

// The columns sized to the round's longest answers; the task takes the
// room that is left, and what does not fit in a row goes on in small
// print under it.
void drawTable(screens::App& app, const RoundResult& r, int top) {
    gfx::Machine& m = app.m;
    // Views into the tasks of `r`, not copies; they are needed just for measuring the columns.
    std::vector<std::string_view> answers, rights;
    for (const TaskResult& t : r.tasks) {
        answers.push_back(answerText(t));
        rights.push_back(t.task.rightText);
    }
    // At most 150 pixels for either, so that the task keeps its room.
    const int markWidth =
        std::max(m.kit().textWidth(35, 0, "richtig"), m.kit().textWidth(35, 0, "falsch"));
    // From here each column is placed from the one to its right, so the order of these lines
    // matters.
    const int markX = kRightEdge - markWidth;
    const int rightWidth = std::min(columnWidth(m.kit(), "richtig ist", rights), 150);
    const int rightX = markX - kGap - rightWidth;
    const int answerWidth = std::min(columnWidth(m.kit(), "Antwort", answers), 150);
    const int answerX = rightX - kGap - answerWidth;
    // With both answer columns at their limit of 150, answerX is 314 less the width of the mark,
    // which leaves the task 270 pixels less that width.
    const int taskWidth = answerX - kGap - kTaskX;
    // At least 1, so that a round without tasks does not divide by zero below.
    const int rows = std::max(1, static_cast<int>(r.tasks.size()));
    // The 18 pixels are the heading and its rule. With the table's top at 110, 334 pixels remain:
    // up to 16 tasks get the full 20, while 20 tasks get 16 each, still enough for two lines of
    // small print.
    const int pitch = std::min(20, (kTableBottom - top - 18) / rows);
    m.drawText(top, kNumberX, app.c.colLightBlue, 31, 1, "Nr.");
    m.drawText(top, kTaskX, app.c.colLightBlue, 31, 1, "Aufgabe");
    m.drawText(top, answerX, app.c.colLightBlue, 31, 1, "Antwort");
    m.drawText(top, rightX, app.c.colLightBlue, 31, 1, "richtig ist");
    m.line(5, top + 14, 634, top + 14, app.c.colDarkGray);
    int y = top + 18;
    int number = 1;
    for (const TaskResult& t : r.tasks) {
        const int colour = t.right ? app.c.colWhite : app.c.colRed;
        m.drawText(y, kNumberX, app.c.colWhite, 35, 0, decimalText(number++));
        drawCell(app, kTaskX, y, taskWidth, pitch, app.c.colWhite, t.task.prompt);
        drawCell(app, answerX, y, answerWidth, pitch, colour, answerText(t));
        drawCell(app, rightX, y, rightWidth, pitch, app.c.colLightGreen, t.task.rightText);
        m.drawText(y, markX, t.right ? app.c.colGreen : app.c.colRed, 35, 0,
                   t.right ? "richtig" : "falsch");
        y += pitch;
    }
}

}  // namespace

void drawResult(screens::App& app, const RoundResult& r) {
    gfx::Machine& m = app.m;
    drawExerciseFrame(app, r.test ? "Ergebnis der Prüfung"_cp : "Ergebnis der Übung"_cp);
    const std::string name =
        r.pupilName.empty() ? std::string("(kein Name eingegeben)") : r.pupilName;
    m.drawText(24, 10, app.c.colWhite, 31, 1, "Name:");
    m.drawText(24, 130, app.c.colYellow, 31, 1, name);
    m.drawText(40, 10, app.c.colWhite, 31, 1, "Aufgabenart:");
    m.drawText(40, 130, app.c.colWhite, 31, 1, infoOf(r.kind).name);
    // Levels count from 1 and the array from 0, so r.level must be at least 1; a 0 would turn into
    // a huge index in the cast.
    m.drawText(56, 10, app.c.colWhite, 31, 1,
               "Stufe " + decimalText(r.level) + ":  " +
                   std::string(infoOf(r.kind).levels[static_cast<std::size_t>(r.level - 1)]));
    m.drawText(72, 10, app.c.colWhite, 31, 1, "Rundennummer:");
    m.drawText(72, 130, app.c.colYellow, 31, 1, roundNumberText(r.roundNumber));
    m.drawText(88, 10, app.c.colWhite, 31, 1, "Zeit:");
    m.drawText(88, 130, app.c.colWhite, 31, 1, durationText(r.seconds));
    const std::string score = decimalText(r.rightCount()) + " von " +
                              decimalText(static_cast<long>(r.tasks.size())) + " richtig";
    m.drawText(40, 400, app.c.colLightGreen, 34, 1, score);
    // The date goes under the score on the right. The group shares the row of the round number,
    // which starts at 130 and so has 60 pixels for its four digits.
    if (r.test) {
        drawFittedText(app, 400, 72, 235, app.c.colRed, {31, 35},
                       join({"Prüfung vom "_cp, r.takenAt}));
        m.drawText(72, 190, app.c.colYellow, 31, 1, groupText(r.group));
    }
    if (r.lessonsHidden)
        m.drawText(89, 400, app.c.colWhite, 35, 0, "Die Lektionen waren gesperrt."_cp);
    drawTable(app, r, kTableTop);
    // A test is followed by no other: RETURN leads to the menu as ESC does.
    if (r.test)
        drawExerciseFooter(
            app, {"<┘ / ESC = Übungsauswahl"_cp, "L = Lösungswege"_cp, "Strg+S = Bild speichern"});
    else
        drawExerciseFooter(app, {"<┘ = neue Runde"_cp, "L = Lösungswege"_cp,
                                 "ESC = Übungsauswahl"_cp, "Strg+S = Bild speichern"});
}

void reviewSolutions(screens::App& app, const RoundResult& result) {
    // The cast comes before the subtraction, so an empty round gives -1 and the loop is never
    // entered; in size_t the result would wrap to a huge number.
    const int last = static_cast<int>(result.tasks.size()) - 1;
    int index = 0;
    bool redraw = true;
    while (last >= 0) {
        if (redraw) drawSolutionPage(app, result, index);
        const std::string key = app.m.waitAndReadKey();
        if (key == gfx::key::Escape) return;
        const int before = index;
        if (key == gfx::key::Right) index = std::min(index + 1, last);
        if (key == gfx::key::Left) index = std::max(index - 1, 0);
        // At either end the index stays where it is, and so does the page: a further key press
        // there, or a key without a meaning, causes no redraw.
        redraw = index != before;
    }
}

AfterResult showResult(screens::App& app, const RoundResult& result) {
    // The page is drawn before the report is handed over, and the report goes out once per call:
    // coming back from the solutions repeats the drawing only.
    drawResult(app, result);
    // For the learning platform (browser) and the picture key (desktop).
    app.m.showResult(roundReportJson(result));
    for (;;) {
        const std::string key = app.m.waitAndReadKey();
        if (key == gfx::key::Return)
            return result.test ? AfterResult::ExerciseMenu : AfterResult::AnotherRound;
        if (key == gfx::key::Escape) return AfterResult::ExerciseMenu;
        if (key == "l" || key == "L") {
            reviewSolutions(app, result);
            // reviewSolutions returns with its last page still on the screen.
            drawResult(app, result);
        }
    }
}

}  // namespace exercises

/*
 * Paints the exercise screen in fixed pixel rows: status band, prompt, picture, input line and,
 * below it, an area that changes as the pupil goes on. That area starts with the form hint;
 * clearBelowAnswerLine wipes it before a red hint, a verdict, a saved notice or the question about
 * leaving takes its place. drawTask builds the whole screen, and the functions for the lower area
 * then paint over it without renewing the frame. drawSolutionPage builds a full screen of its own
 * and shares drawSolvedTask with drawVerdict, so a wrong answer looks alike in both.
 */
#include "exercises/task_drawing.h"

#include <algorithm>

#include "exercises/answer_line.h"
#include "exercises/exercise_frame.h"
#include "exercises/solution_drawing.h"
#include "exercises/task_picture.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "exercises/wrapped_text.h"
#include "gfx/cp437.h"

namespace exercises {

namespace {

constexpr int kHintY = kAnswerLineY + 17;
constexpr int kRightEdge = 630;  // texts end before the frame

// What the input line takes, under it.
std::string_view formHint(const Answer& a) {
    // A task's own wording wins over the general one for its form, so the switch is reached only
    // when `expects` is empty.
    if (!a.expects.empty()) return a.expects;
    switch (a.form) {
        case AnswerForm::Dual:
            // Above 1 the answer needs a fixed number of places, so this text leaves out the
            // remark that leading zeros are optional.
            return a.exactDigits > 1
                       ? "Dualzahl mit allen Stellen, Leerzeichen erlaubt, z. B. 0110 1001"
                       : "Dualzahl, z. B. 1011 (Leerzeichen und führende Nullen erlaubt)"_cp;
        case AnswerForm::Decimal: return "Dezimalzahl, z. B. 42 oder -7";
        case AnswerForm::Hex: return "Hexadezimalzahl, z. B. 7E3, 0x7e3 oder 7E3h";
        case AnswerForm::YesNo: return "j (ja) oder n (nein)";
        case AnswerForm::QuotientRemainder: return "Quotient und Rest dual, z. B. 1101 R 10";
        case AnswerForm::YesNoCharacter: return "j oder n, dann das Zeichen, z. B. j K";
        case AnswerForm::Rounded: return "Zahl, mit Komma erlaubt, z. B. 49,9";
        case AnswerForm::ErrorsAndPosition:
            return "Zahl der Fehler, bei einem Fehler mit Stelle, z. B. 1 5 oder 2";
        case AnswerForm::Pulses: return "je Bit ein Zeichen +, 0 oder -, z. B. +0-0 +-0+";
    }
    return {};
}

// Wipes rows 228 to 462. The texts drawn there share rows, so without this a hint would show
// through a verdict. The box starts 16 rows below the top of the input line, which keeps the
// pupil's answer visible.
void clearBelowAnswerLine(screens::App& app) {
    app.m.line(1, kHintY - 1, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
}

}  // namespace

namespace {

// The status line with `middle` between the task's number and the round's.
void drawStatusLine(screens::App& app, int taskNumber, int count, std::string_view middle,
                    int middleColour, int roundNumber, std::string_view pupilName) {
    gfx::Machine& m = app.m;
    // Filling the band first keeps a new count from mixing with the old one, so drawStatus can
    // renew this line alone. Mind the argument order: drawText takes the row before the column,
    // line takes x before y.
    m.line(1, 18, 638, 36, app.c.colBackground, gfx::LineKind::FilledBox);
    m.drawText(22, 10, app.c.colWhite, 31, 1,
               join({"Aufgabe ", decimalText(taskNumber), " von ", decimalText(count)}));
    m.drawText(22, 200, middleColour, 31, 1, middle);
    m.drawText(22, 330, app.c.colWhite, 31, 1, "Runde " + roundNumberText(roundNumber));
    // A name too long for the room is cut rather than run off the screen.
    if (!pupilName.empty())
        m.drawText(22, 460, app.c.colWhite, 31, 1,
                   shortenedToWidth(m.kit(), 31, 1, pupilName, kRightEdge - 460));
    m.line(1, 38, 638, 38, app.c.colDarkGray);
}

}  // namespace

// In a test the middle shows the group letter worked out from the round's sequence, because a
// count of right answers would give away how the last one went.
void drawStatus(screens::App& app, const Round& round, int taskNumber, int roundNumber, bool test) {
    if (test)
        drawStatusLine(
            app, taskNumber, round.count(),
            join({"Prüfung "_cp, std::string(1, groupLetter(groupOf(round.sequence())))}),
            app.c.colRed, roundNumber, app.pupilName);
    else
        drawStatusLine(app, taskNumber, round.count(),
                       "richtig: " + decimalText(round.rightCount()), app.c.colLightGreen,
                       roundNumber, app.pupilName);
}

namespace {

void drawQuestionFooter(screens::App& app, bool test) {
    if (test)
        drawExerciseFooter(app,
                           {"<┘ = speichern"_cp, "BS = löschen"_cp, "ESC = Prüfung beenden"_cp});
    else
        drawExerciseFooter(app,
                           {"<┘ = prüfen"_cp, "BS = löschen"_cp, "ESC = zur Übungsauswahl"_cp});
}

// The title of a task screen: the kind and the level.
std::string titleOf(Kind kind, int level) {
    return std::string(infoOf(kind).name) + " - Stufe " + decimalText(level);
}

void drawPrompt(screens::App& app, const Task& task) {
    drawFittedText(app, 20, 48, 600, app.c.colYellow, {34, 31, 35}, task.prompt);
    app.m.noteScreen(gfx::ScreenNote::Task, cp437::toUtf8(task.prompt));
}

// The pupil's answer and, beside a wrong one, the right answer: on the
// verdict row where both fit, the right one on a row of its own below
// where they do not. Returns the y where the worked solution starts.
int drawAnswerBesideRight(screens::App& app, const TaskResult& t) {
    constexpr int kAnswerX = 170, kRightX = 400, kGap = 16;
    gfx::Machine& m = app.m;
    const std::string answer = join({"Ihre Antwort: ", t.answer.empty() ? "(keine)" : t.answer});
    drawFittedText(app, kAnswerX, kVerdictY + 2, kRightEdge - kAnswerX, app.c.colWhite, {31, 35},
                   answer);
    if (t.right) return kVerdictY + 22;
    const std::string right = "richtig: " + t.task.rightText;
    // The right answer starts at x 400, or 16 pixels after a long answer. An answer 100 pixels
    // wide ends at 286 with the gap, leaving 230 for the right one; at 300 wide it ends at 486,
    // and a right answer of 150 would reach 636, past 630, so it moves down. The width is taken in
    // font 31: an answer over 460 wide in it always sends the right one to its own row.
    const int answerEnd = kAnswerX + m.kit().textWidth(31, 1, answer) + kGap;
    const int rightWidth = m.kit().textWidth(31, 1, right);
    if (std::max(answerEnd, kRightX) + rightWidth <= kRightEdge) {
        m.drawText(kVerdictY + 2, std::max(answerEnd, kRightX), app.c.colLightGreen, 31, 1, right);
        return kVerdictY + 22;
    }
    m.drawText(kVerdictY + 19, kAnswerX, app.c.colLightGreen, 31, 1, right);
    return kVerdictY + 38;
}

// The verdict row of an answered task, the right answer beside a wrong
// one, and the worked solution under it; the places of the picture get
// the right digits.
void drawSolvedTask(screens::App& app, const TaskResult& t) {
    gfx::Machine& m = app.m;
    // The picture drawn before the answer has empty boxes or question marks in it, so it is erased
    // before the solved one goes in the same place.
    m.line(1, kPictureTop, 638, kPictureBottom, app.c.colBackground, gfx::LineKind::FilledBox);
    drawTaskPicture(app, t.task, true);
    clearBelowAnswerLine(app);
    const std::string_view verdict = t.right            ? "richtig"
                                     : t.answer.empty() ? "keine Antwort"
                                                        : "leider falsch";
    m.drawText(kVerdictY, 20, t.right ? app.c.colGreen : app.c.colRed, 34, 1, verdict);
    const int below = drawAnswerBesideRight(app, t);
    // The note repeats the verdict as UTF-8 text, for a wrong answer with the solution, as in
    // "leider falsch, richtig: 1011".
    m.noteScreen(gfx::ScreenNote::Verdict,
                 cp437::toUtf8(t.right ? std::string(verdict)
                                       : join({verdict, ", richtig: ", t.task.rightText})));
    drawWorkedSolution(app, 20, below, workedSolution(t.task));
}

}  // namespace

[[gnu::noinline]] void drawTask(screens::App& app, const Round& round, int roundNumber, bool test) {
    const Task& task = round.current();
    drawExerciseFrame(app, titleOf(task.kind, task.level));
    drawStatus(app, round, round.number(), roundNumber, test);
    drawPrompt(app, task);
    drawTaskPicture(app, task);
    drawAnswerLine(app, kLook, {});
    app.m.drawText(kHintY, 20, app.c.colDarkGray, 35, 0, formHint(task.answer));
    drawQuestionFooter(app, test);
}

[[gnu::noinline]] void drawVerdict(screens::App& app, const TaskResult& answered) {
    // A right answer leaves the picture as it stands and gets no worked solution; only the area
    // under the input line changes.
    if (answered.right) {
        clearBelowAnswerLine(app);
        app.m.drawText(kVerdictY, 20, app.c.colGreen, 34, 1, "richtig");
        app.m.noteScreen(gfx::ScreenNote::Verdict, "richtig");
        return;
    }
    drawSolvedTask(app, answered);
}

// `index` counts from 0 and must be below the number of tasks; the status line shows it plus 1.
// The picture is left to drawSolvedTask, which draws it with the answer filled in.
void drawSolutionPage(screens::App& app, const RoundResult& result, int index) {
    const TaskResult& t = result.tasks[static_cast<std::size_t>(index)];
    drawExerciseFrame(app, titleOf(t.task.kind, t.task.level));
    drawStatusLine(app, index + 1, static_cast<int>(result.tasks.size()), "Lösungsweg"_cp,
                   app.c.colLightBlue, result.roundNumber, result.pupilName);
    drawPrompt(app, t.task);
    drawAnswerLine(app, kLook, {.text = t.answer}, false);
    drawSolvedTask(app, t);
    const std::string turnPages = std::string("Aufgabe = ") + kLeftKeyGlyph + kRightKeyGlyph;
    drawExerciseFooter(app, {turnPages, "ESC = zum Ergebnis", "Strg+S = Bild speichern"});
}

// Uses the row, column and font of the form hint, so the hint replaces it and a second hint
// replaces the first.
void drawHint(screens::App& app, std::string_view hint) {
    clearBelowAnswerLine(app);
    app.m.drawText(kHintY, 20, app.c.colRed, 35, 0, hint);
}

void drawAfterVerdictFooter(screens::App& app, bool lastTask, bool test) {
    drawExerciseFooter(app, {lastTask ? "weiter zum Ergebnis = beliebige Taste"
                                      : "nächste Aufgabe = beliebige Taste"_cp,
                             test ? "ESC = Prüfung beenden"_cp : "ESC = zur Übungsauswahl"_cp});
}

void drawAnswerSaved(screens::App& app) {
    clearBelowAnswerLine(app);
    app.m.drawText(kVerdictY, 20, app.c.colLightBlue, 34, 1, "Antwort gespeichert");
    app.m.drawText(kVerdictY + 24, 20, app.c.colWhite, 35, 0,
                   "In der Prüfung zeigt erst das Ergebnis am Ende, was richtig ist."_cp);
}

// Only paints the question: reading the key is up to the caller, and the form hint erased here is
// not put back.
void drawLeaveTestQuestion(screens::App& app) {
    clearBelowAnswerLine(app);
    gfx::Machine& m = app.m;
    m.drawText(kVerdictY, 20, app.c.colRed, 31, 1, "Prüfung jetzt beenden?"_cp);
    m.drawText(kVerdictY + 18, 20, app.c.colWhite, 35, 0,
               "Die noch nicht beantworteten Aufgaben zählen dann als falsch."_cp);
    drawYesOrNoKeys(app, 20, kVerdictY + 36, "beenden", "weiterrechnen");
}

}  // namespace exercises

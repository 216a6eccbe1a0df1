#include "exercises/task_screen.h"

#include "exercises/answer_line.h"
#include "exercises/exercise_frame.h"
#include "exercises/task_drawing.h"
#include "exercises/task_text.h"
#include "screens/globals.h"

namespace exercises {

int nextRoundSize(int count) {
    for (std::size_t i = 0; i + 1 < std::size(kRoundSizes); ++i)
        if (kRoundSizes[i] == count) return kRoundSizes[i + 1];
    return kRoundSizes[0];
}

namespace {

// Reads answers to the current task until one is right or wrong; malformed
// ones get their hint and the question again. False after ESC.
bool answerCurrentTask(screens::App& app, Round& round) {
    AnswerLine line;
    line.keys = infoOf(round.current().kind).answerKeys;
    for (;;) {
        const std::optional<std::string> typed = readAnswerLine(app, kLook, line);
        if (!typed) return false;
        const Checked checked = round.answer(*typed, app.m.now());
        if (checked.verdict != Verdict::Malformed) return true;
        drawHint(app, checked.hint);
        line.text = *typed;
    }
}

}  // namespace

namespace {

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + decimalText(value); }

// "7.9.2026, 08:05 Uhr"
std::string calendarText(const gfx::CalendarTime& t) {
    return join({decimalText(t.day), ".", decimalText(t.month), ".", decimalText(t.year), ", ",
                 twoDigits(t.hour), ":", twoDigits(t.minute), " Uhr"});
}

// A test left with ESC asks first: one key too many must not end it.
bool confirmLeavingTest(screens::App& app) {
    drawLeaveTestQuestion(app);
    return waitForYesOrNo(app.m);
}

// A test: every answer is taken without a verdict; leaving early ends the
// round with the rest counted as wrong.
RoundResult runTestRound(screens::App& app, Round& round, int roundNumber) {
    gfx::Machine& m = app.m;
    const auto leftEarly = [&] { return round.resultLeftEarly(app.pupilName); };
    while (!round.finished()) {
        drawTask(app, round, roundNumber, true);
        if (!answerCurrentTask(app, round)) {
            if (confirmLeavingTest(app)) return leftEarly();
            continue;  // the task again, its line empty
        }
        drawStatus(app, round, static_cast<int>(round.answered().size()), roundNumber, true);
        drawAnswerSaved(app);
        drawAfterVerdictFooter(app, round.finished(), true);
        if (m.waitAndReadKey() == gfx::key::Escape && !round.finished() && confirmLeavingTest(app))
            return leftEarly();
    }
    return round.result(app.pupilName);
}

}  // namespace

std::optional<RoundResult> runRound(screens::App& app, Kind kind,
                                    const ExerciseSettings& settings) {
    gfx::Machine& m = app.m;
    Round round(kind, settings.level, settings.roundNumber, settings.count, m.now(),
                sequenceOf(settings));
    if (settings.testMode) {
        const gfx::CalendarTime started = m.calendarTime();
        RoundResult result = runTestRound(app, round, settings.roundNumber);
        result.test = true;
        result.takenAt = calendarText(started);
        result.lessonsHidden = app.lessonsHidden;
        return result;
    }
    while (!round.finished()) {
        drawTask(app, round, settings.roundNumber);
        if (!answerCurrentTask(app, round)) return std::nullopt;
        const TaskResult& answered = round.answered().back();
        if (answered.right) m.tone(screens::noteC6, 2);
        drawStatus(app, round, static_cast<int>(round.answered().size()), settings.roundNumber);
        drawVerdict(app, answered);
        drawAfterVerdictFooter(app, round.finished());
        if (m.waitAndReadKey() == gfx::key::Escape) return std::nullopt;
    }
    RoundResult result = round.result(app.pupilName);
    result.lessonsHidden = app.lessonsHidden;
    return result;
}

}  // namespace exercises

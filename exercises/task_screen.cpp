#include "exercises/task_screen.h"

#include "exercises/answer_line.h"
#include "exercises/task_drawing.h"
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

std::optional<RoundResult> runRound(screens::App& app, Kind kind,
                                    const ExerciseSettings& settings) {
    gfx::Machine& m = app.m;
    Round round(kind, settings.level, settings.roundNumber, settings.count, m.now());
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
    return round.result(app.pupilName);
}

}  // namespace exercises

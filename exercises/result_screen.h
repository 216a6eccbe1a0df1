// The result of a finished round, made to be collected as a screen picture:
// name, kind, level, round number, score, time and every task with the
// pupil's answer and the right one.
#pragma once

#include "exercises/round.h"
#include "screens/app.h"

namespace exercises {

void drawResult(screens::App& app, const RoundResult& result);

// The worked solutions of the round's tasks, one page each: the cursor
// keys turn the pages, ESC ends.
void reviewSolutions(screens::App& app, const RoundResult& result);

enum class AfterResult { AnotherRound, ExerciseMenu };

// Draws the result and waits: RETURN starts another round, ESC goes back
// to the exercise menu, L pages through the worked solutions and comes
// back to the result; other keys are ignored.
AfterResult showResult(screens::App& app, const RoundResult& result);

}  // namespace exercises

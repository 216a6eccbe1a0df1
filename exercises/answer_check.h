// Checking a typed answer against a task's right answer. A malformed
// answer (a letter in a dual number, an empty line, too many digits, a
// word shorter than the task's width) is no mistake: it gets a short hint
// and the same question again.
#pragma once

#include <string>
#include <string_view>

#include "exercises/task.h"

namespace exercises {

enum class Verdict { Right, Wrong, Malformed };

struct Checked {
    Verdict verdict = Verdict::Malformed;
    std::string hint;  // Malformed: what to type instead (code page 437)
};

// `typed` is the line as typed (code page 437).
Checked checkAnswer(const Answer& answer, std::string_view typed);

}  // namespace exercises

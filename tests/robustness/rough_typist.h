// A platform that types like an impatient learner: keys arrive on their own
// clock, in bursts and while the program is still drawing or pausing, so
// that the keyboard buffer fills, overflows and is read in the middle of
// screens, as on the desktop. The headless runner, in contrast, hands over
// one key at a time and only when the program asks for one.
#pragma once

#include <functional>

#include "platform/headless/script.h"
#include "tests/robustness/key_sequences.h"

namespace robustness {

// Runs the program with the keys of `run`; key i arrives gapSeconds after
// key i - 1, or at once for the bursts the run's pace asks for. The run
// ends when the keys are used up and the program blocks for a key or has
// polled for two seconds without one.
headless::ScriptResult typeRoughly(const KeyRun& run,
                                   const std::function<int(gfx::Machine&)>& program);

}  // namespace robustness

// The cheap invariants of a finished run: how it ended, its virtual time,
// the fonts, colours and cells of its trace, the palette and the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "tests/robustness/key_sequences.h"

namespace robustness {

// Empty when all hold.
std::vector<std::string> finishedRunFaults(const headless::ScriptResult& result,
                                           const KeyRun& keys);

}  // namespace robustness

// What the line-code tasks share with their picture and worked solution:
// the bits of a task and the signal its picture shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/task.h"

namespace exercises {

// The task's `width` bits a, most significant (first sent) first.
screens::linecode::Bits lineBitsOf(const TaskData& d);

// The signal the task is about: the code's signal of the bits (Manchester
// in the task's convention; for ViolationBit with the pulse turned over).
screens::linecode::LineSignal lineSignalOf(const TaskData& d);

// + 0 - per bit in Answer::value's packing, and back.
long packedPulses(std::string_view pulses);
std::string pulsesText(long packed, int count);

// A typed answer of pulses: exactly `count` of + 0 - with blanks anywhere
// between them ('–' typed as '-'), or the hint why it is none.
struct ParsedPulses {
    std::optional<long> packed;
    std::string hint;  // code page 437
};
ParsedPulses parsePulses(std::string_view typed, int count);

}  // namespace exercises

// The receiver's verdict in words: what the checks make of the received
// word, and then what really happened, which only the lesson knows because
// it knows the word sent.
#pragma once

#include <string>
#include <vector>

#include "lessons/lesson11/hamming_lesson.h"

namespace lesson11 {

struct VerdictLine {
    enum class Tone { Plain, Right, Wrong };
    std::string text;  // code page 437
    Tone tone;         // Wrong: the data are wrong, or the word is lost
};

// What the receiver concludes from syndrome and overall parity: one line.
std::string receiverConclusion(const HammingLesson& s);

// Two or three lines: the receiver's conclusion and the outcome.
std::vector<VerdictLine> verdictLines(const HammingLesson& s);

// "3", "3 und 5", "1, 3 und 5": the positions set in a word.
std::string positionList(unsigned word, int positions);

}  // namespace lesson11

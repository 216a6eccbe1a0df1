// What the keys of lesson 11 do to its state. The digits flip bits of the
// received word, 0 takes every error back, E switches between the (7,4)
// and the (8,4) code, the cursor keys up and down step the data word and D
// asks for one; any other key leaves the lesson.
#pragma once

#include <optional>
#include <string_view>

#include "lessons/lesson11/hamming_lesson.h"

namespace lesson11 {

enum class KeyAction {
    Redraw,      // the state has changed: show it
    SwitchCode,  // the same, and the code is the other one now
    Nothing,     // a key without effect here (8 in the (7,4) code, 9)
    AskData,     // the learner types the data word
    Leave,
};

KeyAction applyHammingKey(HammingLesson& s, std::string_view key);

// The data word of a typed line: four bits ("1011", blanks allowed) or one
// hex digit ("b" or "B"); nothing for anything else.
std::optional<unsigned> dataOfLine(std::string_view line);

}  // namespace lesson11

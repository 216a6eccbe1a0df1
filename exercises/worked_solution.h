// The worked solution of a task, as the lessons teach it: the repeated
// division by 2, the weight sum, the nibble groups, the column with its
// carries, invert and add 1, the steps of multiplication and division, the
// XOR of neighbours, the count of ones, the rule with its numbers put in,
// the quantisation step. Pure: a list of lines that the task screen draws.
#pragma once

#include <string>
#include <vector>

#include "exercises/task.h"

namespace exercises {

struct SolutionLine {
    enum class Style {
        Text,     // explanation, font 35
        Row,      // a table row: cells split by '\t', each right-aligned on its column
        Digits,   // one character every 10 pixels, right-aligned on a common column
        Carries,  // small carry or borrow digits above their columns, placed like Digits
        Rule,     // a line under the last `text.size()` digit places
        Result,   // the answer, font 31, highlighted
    };
    Style style = Style::Text;
    std::string text{};  // code page 437
    int shift = 0;       // Digits, Rule: places moved to the left of the common column
};

struct WorkedSolution {
    std::string heading{};  // "Rechenweg: wiederholt durch 2 teilen"
    std::vector<SolutionLine> lines{};
};

WorkedSolution workedSolution(const Task& task);

// The worked solution of a line-code task (exercises/worked_line_codes.cpp).
WorkedSolution lineCodeSolution(const TaskData& d);

}  // namespace exercises

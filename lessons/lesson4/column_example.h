// Example 2 of the addition and subtraction panels, solved one column at
// a time from the LSB with the Left key.
#pragma once

#include <string_view>

#include "lessons/lesson4/column_arithmetic.h"
#include "lessons/lesson4/lesson4_state.h"

namespace lesson4 {

// One example: its rows and the two 8-digit numbers it adds or subtracts.
// Step k (1..8) writes the result digit of column x = 270 - 10k and the
// carry or borrow handed on to the next column (columnStep).
struct ColumnExample {
    int resultY;  // R: result row
    int carryY;   // C: carry or borrow row (font 32)
    int markerY;  // M: the small arrow under the next column
    int a, b;
    bool subtracts;

    ColumnWork work() const;
    int decimalResult() const { return subtracts ? a - b : a + b; }
    std::string_view sign() const { return subtracts ? "-" : "+"; }  // of the decimal check
};

extern const ColumnExample kAdditionExample;
extern const ColumnExample kSubtractionExample;

// The example as its panel first shows it: the two dual numbers, the rows still to be solved, the
// decimal check and the marker under the LSB column.
void drawExampleTask(Lesson4& l, const ColumnExample& e);

// Draws step k (1..8) of the example, without the extras of step 8.
void drawColumnStep(Lesson4& l, const ColumnExample& e, int k);

// The unsolved rows: eight "?" in the carry row and in the result row,
// the marker under the LSB column.
void drawUnsolvedRows(Lesson4& l, const ColumnExample& e);

// The small up arrow (font 32, glyph 24) at (x, markerY).
void drawMarker(Lesson4& l, const ColumnExample& e, int x);

}  // namespace lesson4

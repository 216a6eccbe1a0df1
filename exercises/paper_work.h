// Room for the pupil's own working on a worksheet: squares beside a task
// whose method goes in steps (the halvings of Dezimal -> Dual, the
// divisions by 16, the long division), as many rows as the task's numbers
// need; and a sum or difference set in columns with a row for the carries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/task.h"
#include "gfx/print_document.h"

namespace exercises {

// Rows of squares the task's method needs on paper: 0 where it has no
// steps to write down, else one a step, from 3 up to kMostWorkingRows (a
// step more fits on the row of a step; five tasks still share a page).
int workingRows(const Task& task);
inline constexpr int kMostWorkingRows = 6;

// Whether the screen's picture of the task belongs on paper: not where it
// only repeats the prompt with a "?" for the answer (a product, whose
// written scheme goes into the working squares).
bool pictureOnPaper(const Task& task);

// The side of a square of the working area, in mm (as on squared paper).
inline constexpr double kSquareMm = 5;

// Squares `columns` wide and `rows` high with their top left corner at (x, y).
void drawSquares(gfx::PrintPage& page, double x, double y, int columns, int rows);

// An addition or subtraction in columns: the two words and the operator.
struct ColumnSum {
    std::string top, bottom;  // the operands' digits, as many as the result has
    bool subtract = false;
};

// The task's sum or difference, if it is one.
std::optional<ColumnSum> columnSumOf(const Task& task);

// The sum with (x, y) the top left corner of its block: a row of small boxes
// for the carries, the operands under it with the operator beside the
// second (at the digits' size), a rule, and a box for each digit of the
// result. Returns the block's height.
double drawColumnSum(gfx::PrintPage& page, double x, double y, const ColumnSum& sum);

// The width of that block, in mm.
double columnSumWidth(const ColumnSum& sum);

// A code word's bits as the PCM frame under the boxes that hold them: the
// signal high for a 1 and low for a 0 over each box's width (its left and
// right end in mm), from y down; with its caption. Returns its height.
struct Span {
    double left, right;
};
double drawPcmFrame(gfx::PrintPage& page, const std::vector<Span>& boxes, double y,
                    std::string_view bits);
inline constexpr double kPcmFrameHeight = 11;

}  // namespace exercises

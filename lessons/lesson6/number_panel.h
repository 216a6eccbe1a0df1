// The number mode (F4) in the lower halves: the learner's number in the
// tetrade codes, in dual and in Gray on the left; the Gray conversion bit
// by bit and the comparison of the bit counts on the right.
#pragma once

#include <string>
#include <vector>

#include "lessons/lesson6/lesson6_state.h"

namespace lesson6 {

// The question and the typed number: text row 18 (y 272 ... 287) from
// column 25, just right of the question; the hint for a refused line
// below it.
inline constexpr int kInputRow = 18, kInputCol = 25, kInputLength = 4;
// Typing may go beyond the four digits, so that a longer number is refused
// with a hint instead of losing its last digits unseen.
inline constexpr int kTypedLength = 8;
inline constexpr int kHintY = 290;
// Where the code words of the left half start.
inline constexpr int kWordX = 110;
// The rows of the Gray conversion, one digit every 10 pixels from x 480.
inline constexpr int kGrayDigitsX = 480;
inline constexpr int kDualRowY = 272, kNeighbourRowY = 286, kGrayRowY = 302;

// Clears the lower halves and draws the headings and the question.
void drawNumberPanel(Lesson6& lesson);

// Asks for a number at the question until one of 0 ... 9999 is typed; a
// refused line gets a red hint below the question, which is asked again.
// Sets lesson.number and returns true; false once ESC takes the question
// back (lesson.number stays).
bool askNumber(Lesson6& lesson);

// Draws the codes of lesson.number (both halves below the question).
void showNumberCodes(Lesson6& lesson);

// The lines comparing the bit counts of the tetrade codes and the dual code.
std::vector<std::string> bitCountComparison(int number);

// ← and →: one down or up, stopping at 0 and 9999.
void decrementNumber(Lesson6& lesson);
void incrementNumber(Lesson6& lesson);

}  // namespace lesson6

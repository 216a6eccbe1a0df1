// The left half of lesson 3: a typed decimal number 1 ... 255 converted
// into two hexadecimal digits, stepped with ← and →.
#pragma once

#include <optional>
#include <string_view>

#include "lessons/lesson3/conversion_keys.h"
#include "lessons/lesson3/hex_state.h"
#include "screens/app.h"

namespace lesson3 {

// True for the numbers the left half converts: whole numbers 0 ... 255.
// A fraction is refused like a number out of range, so no half-drawn
// result can appear.
bool isByteNumber(float typed);

// The typed line as a number the left half takes: a whole number 0 ... 255
// (0 leaves for the main menu); nothing for any other line.
std::optional<int> decimalNumberOf(std::string_view line);

ModeEnd convertDecimalToHex(screens::App& app, HexLessonState& s);

// The whole result of the left half: number line, calculation, signals and
// the digits above them; drawn again after every step.
void showDecToHexResult(screens::App& app, const HexLessonState& s);

// The calculation of the left half, below its number line.
void showDecToHexSteps(screens::App& app, const HexLessonState& s);

// The actions of → and ←: one up or down, within 0 ... 255.
void incrementByteValue(HexLessonState& s);
void decrementByteValue(HexLessonState& s);

}  // namespace lesson3

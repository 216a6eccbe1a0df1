// The right half of lesson 3: a two-digit hexadecimal number, typed key by
// key, converted into its decimal value, stepped with ← and →.
#pragma once

#include "lessons/lesson3/conversion_keys.h"
#include "lessons/lesson3/hex_state.h"
#include "screens/app.h"

namespace lesson3 {

ModeEnd convertHexToDecimal(screens::App& app, HexLessonState& s);

// The whole result of the right half: number line, calculation, signals and
// the digits above them; drawn again after every step.
void showHexToDecResult(screens::App& app, const HexLessonState& s);

// The calculation of the right half, below its number line.
void showHexToDecSteps(screens::App& app, const HexLessonState& s);

// The actions of → and ←: one up or down with carry and borrow between the
// digits, within 00 ... FF; the digits are shown again at once.
void incrementHexValue(screens::App& app, HexLessonState& s);
void decrementHexValue(screens::App& app, HexLessonState& s);

}  // namespace lesson3

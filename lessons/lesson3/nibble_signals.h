// The two hexadecimal digits of a byte as 4-bit pulse signals, 40 pixels
// wide each (10 pixels a bit, most significant first), 40 pixels high,
// with their bits written below.
#pragma once

#include <string>

#include "lessons/lesson3/hex_state.h"
#include "screens/app.h"

namespace lesson3 {

// The figure string of a digit value 0 ... 15, empty for any other value.
std::string nibbleFigure(int value);

// The four bits separated by blanks, "0 1 0 1".
std::string nibbleBitText(int value);

// Where the bit text of value starts when its signal's texts start at
// textX: a few patterns are nudged by a pixel or two so that their bits
// sit evenly under the signal.
int nibbleBitTextX(int value, int textX);

// The signals of highNibble and lowNibble side by side from (startX, 430)
// in colWhite, their bit texts at textX and textX + 42. A digit outside
// 0 ... 15 draws nothing and leaves the pen where it is.
void showNibbleSignals(screens::App& app, const HexLessonState& s, int startX, int textX);

// The binary form of a half's result: the signals from startX with their
// bit texts from startX + 3, the dotted colYellow line between them and
// each signal's digit above it in colBlue.
void showBinaryForm(screens::App& app, const HexLessonState& s, int startX);

}  // namespace lesson3

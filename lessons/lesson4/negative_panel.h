// The right half: negative dual numbers in the two's complement.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lessons/lesson4/lesson4_state.h"

namespace lesson4 {

// The pulse figure of the 4-bit code of 7 - row (rows 0..14: +7 .. -7).
extern const std::array<std::string_view, 15> kCodePulseFigures;

void showNegativePanel(Lesson4& l);
void drawCodePulses(Lesson4& l);
void showComplement(Lesson4& l);

// The signals and the worked complement in words, for the screen's text
// version: "... Zweierkomplement von -3: positive Zahl 0011, invertiert
// 1100, +1 bei LSB, negative Zahl 1101".
std::string describeNegativePanel(int negativeValue);

void raiseNegative(Lesson4& l);
void lowerNegative(Lesson4& l);

}  // namespace lesson4

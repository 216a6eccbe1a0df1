// The upper right half: the code words of the selected value as pulse
// signals, one under the other, each with its code's name, the weights
// over its bits, the bits under them and how many bits changed from the
// value before.
#pragma once

#include <string>

#include "lessons/lesson6/codes.h"
#include "lessons/lesson6/lesson6_state.h"

namespace lesson6 {

// The figure string of a code word: 18 pixels per bit, 18 pixels high.
std::string codeSignalFigure(Code code, int value);

// "4 Bit anders als bei 7"; empty where the value before has no word.
std::string changeNote(Code code, int value);

// The signals in words, for the screen's text version: "Die Codewörter
// von 8 als Signale: Dual 1000, ...; ein Impuls je Bit 1".
std::string describeCodeSignals(int value);

// Clears the half and draws the signals of lesson.selectedRow.
void showCodeSignals(Lesson6& lesson);

}  // namespace lesson6

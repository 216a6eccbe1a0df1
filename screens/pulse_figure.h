// Pulse trains of bit patterns as figure strings.
//
// The signal starts on the base line at the pen, most significant bit
// first: "U" + height before a run of 1 bits, "D" + height after it, "R"
// by bitWidth pixels per bit with equal neighbouring bits joined into one
// stroke, and tailWidth pixels of base line at the end (joined with
// trailing 0 bits). For example bits 0101, 4 bits, {10, 9} give
// "R10U9R10D9R10U9R10D9".
#pragma once

#include <string>

namespace screens {

struct PulseShape {
    int bitWidth;
    int height;
    int tailWidth = 0;
};

// Rows of the code tables of lessons 2 and 4: 10 pixels per bit, pulses 9
// pixels high, no tail.
inline constexpr PulseShape kTableRowPulse{10, 9};
// The nibble signals of lesson 3: 10 pixels per bit, 40 pixels high.
inline constexpr PulseShape kNibblePulse{10, 40};
// The PCM code-word frames of lessons 1 and 9: 4 pixels per bit, 40
// pixels high, 2 pixels of base line after the word.
inline constexpr PulseShape kCodeWordPulse{4, 40, 2};

// The low bitCount bits of `bits` as a pulse figure.
std::string pulseFigure(unsigned bits, int bitCount, PulseShape shape);

// The same bits as the level of a line that goes on before and after
// them, as a serial line does: the pen stands at the level of the first
// bit (on the base line for 0, `height` above it for 1) and ends at the
// level of the last one; edges only where two neighbouring bits differ.
// The tail width is not used. Bits 1001, 4 bits, {10, 9} give
// "R10D9R20U9R10".
std::string lineSignalFigure(unsigned bits, int bitCount, PulseShape shape);

}  // namespace screens

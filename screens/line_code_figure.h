// A line code's signal as lesson 10 and the exercises draw it: an axis of
// the levels (+U, 0, -U) with a time axis at 0 V, and the half-bit levels
// as a trace of horizontal strokes joined by vertical edges.
#pragma once

#include "gfx/machine.h"
#include "screens/line_codes.h"

namespace screens {

struct LineCodeAxes {
    int x0;         // where the first bit starts, right of the level axis
    int bitWidth;   // pixels per bit, even
    int zeroY;      // the 0 V line
    int levelStep;  // pixels from 0 V to +U (and to -U)
    bool bipolar;   // -U on the axis too
    int bits;       // how many bits the time axis spans
};

inline int levelY(const LineCodeAxes& a, int level) { return a.zeroY - level * a.levelStep; }
inline int bitX(const LineCodeAxes& a, int bit) { return a.x0 + bit * a.bitWidth; }

// The level axis at x0 - 2 with its labels "+U", "0" (and "-U") in font 32
// left of it, the time axis along 0 V to the end of the last bit with "t"
// behind it, both in `colour`.
void drawLineCodeAxes(gfx::Machine& m, const LineCodeAxes& a, int colour);

// The trace in `colour`; the bit `otherBit` (if not -1) in `otherColour`
// and two pixels wide.
void drawLineCodeTrace(gfx::Machine& m, const LineCodeAxes& a, const linecode::LineSignal& signal,
                       int colour, int otherBit = -1, int otherColour = 0);

// The letters V and B on HDB3's substituted pulses, in font 32, inside
// each pulse next to the 0 V line.
void drawLineCodeMarks(gfx::Machine& m, const LineCodeAxes& a, const linecode::LineSignal& signal,
                       int colour);

}  // namespace screens

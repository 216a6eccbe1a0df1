// What lesson 10 measures on the pattern shown, for each code: the mean
// (the direct-current part), the level changes, the longest time without
// one and the fundamental frequency of the fastest alternation. Times are
// counted in half bits, the signal's own step.
#pragma once

#include <string>

#include "screens/line_codes.h"

namespace lesson10 {

struct LineMeasures {
    int levelSum = 0;        // over the half bits, in units of U
    int halfBits = 0;        // two per bit
    int changes = 0;         // between neighbouring half bits
    int longestHalves = 0;   // the longest run of one level
    int shortestHalves = 0;  // the shortest run; 0 without a change
};

LineMeasures measure(const screens::linecode::LineSignal& signal);

// The texts of the measures panel, in code page 437:
// "Gleichanteil +50 %, 7 Wechsel", "ohne Wechsel höchstens 4 T",
// "Grundfrequenz = Bitrate / 2" (or "Grundfrequenz 0 (kein Wechsel)").
std::string meanAndChangesText(const LineMeasures& m);
std::string longestText(const LineMeasures& m);
std::string fundamentalText(const LineMeasures& m);

// The mean in whole per cent of U, rounded half away from zero.
int meanPercent(const LineMeasures& m);

}  // namespace lesson10

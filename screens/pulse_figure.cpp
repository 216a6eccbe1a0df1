/*
 * Turns bit patterns into pen strokes in two steps: the bits are grouped into runs of one level,
 * then each run becomes strokes. Grouping first is what joins equal neighbours into a single "R"
 * stroke. With a bitCount of 0 there are no runs and the figure is empty, even without a tail.
 */
#include "screens/pulse_figure.h"

#include <vector>

namespace screens {

namespace {

struct Run {
    unsigned level;
    int bits;
};

// The runs of equal bits, most significant bit first.
std::vector<Run> runsOf(unsigned bits, int bitCount) {
    std::vector<Run> runs;
    // Bits 1001 with bitCount 4 give the runs {1, 1}, {0, 2}, {1, 1}.
    for (int i = bitCount - 1; i >= 0; --i) {
        const unsigned level = (bits >> i) & 1u;
        if (runs.empty() || runs.back().level != level)
            runs.push_back({level, 1});
        else
            ++runs.back().bits;
    }
    return runs;
}

// to_string makes the right side a string, so + joins text instead of adding to the character
// code.
std::string stroke(char direction, int length) { return direction + std::to_string(length); }

}  // namespace

std::string pulseFigure(unsigned bits, int bitCount, PulseShape shape) {
    std::string out;
    const std::vector<Run> runs = runsOf(bits, bitCount);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const bool last = k + 1 == runs.size();
        int width = runs[k].bits * shape.bitWidth;
        if (runs[k].level == 0) {
            // Bits 0110, 4 bits, {4, 40, 2}: the last run is 1 * 4 + 2 wide, giving
            // "R4U40R8D40R6".
            if (last) width += shape.tailWidth;  // trailing 0 bits and the tail: one stroke
            out += stroke('R', width);
            continue;
        }
        out += stroke('U', shape.height) + stroke('R', width) + stroke('D', shape.height);
        if (last && shape.tailWidth > 0) out += stroke('R', shape.tailWidth);
    }
    return out;
}

std::string lineSignalFigure(unsigned bits, int bitCount, PulseShape shape) {
    std::string out;
    const std::vector<Run> runs = runsOf(bits, bitCount);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // The first run gets no edge, since the pen already stands at its level.
        if (k > 0) out += stroke(runs[k].level ? 'U' : 'D', shape.height);
        out += stroke('R', runs[k].bits * shape.bitWidth);
    }
    return out;
}

}  // namespace screens

#include "screens/pulse_figure.h"

namespace screens {

std::string pulseFigure(unsigned bits, int bitCount, PulseShape shape) {
    std::string out;
    const auto bitAt = [&](int i) { return (bits >> (bitCount - 1 - i)) & 1u; };
    int i = 0;
    while (i < bitCount) {
        const unsigned level = bitAt(i);
        int run = 0;
        while (i < bitCount && bitAt(i) == level) ++run, ++i;
        int width = run * shape.bitWidth;
        if (level == 1) {
            out += "U" + std::to_string(shape.height);
        } else if (i == bitCount) {
            width += shape.tailWidth;  // trailing 0 bits and the tail: one stroke
        }
        out += "R" + std::to_string(width);
        if (level == 1) {
            out += "D" + std::to_string(shape.height);
            if (i == bitCount && shape.tailWidth > 0) out += "R" + std::to_string(shape.tailWidth);
        }
    }
    return out;
}

}  // namespace screens

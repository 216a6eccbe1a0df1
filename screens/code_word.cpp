#include "screens/code_word.h"

#include <array>
#include <string>

#include "screens/pulse_figure.h"

namespace screens {

namespace {

// The frames of -15 ... 15: the 5-bit two's complement as a pulse figure
// (kCodeWordPulse: 4 pixels per bit, 1 bits 40 pixels above the base line,
// 2 pixels of base line after the word). 0 is one pixel short ("R21", not
// "R22"); its callers place every frame absolutely, so nothing accumulates.
const std::array<std::string, 31>& codeWordFigures() {
    static const std::array<std::string, 31> figures = [] {
        std::array<std::string, 31> out;
        for (int value = -15; value <= 15; ++value)
            out[static_cast<std::size_t>(value + 15)] =
                value == 0 ? "R21"
                           : pulseFigure(static_cast<unsigned>(value) & 31u, 5, kCodeWordPulse);
        return out;
    }();
    return figures;
}

}  // namespace

std::string_view codeWordFigure(int value) {
    if (value < -15 || value > 15) return {};
    return codeWordFigures()[static_cast<std::size_t>(value + 15)];
}

void drawCodeWord(gfx::Machine& m, int value) {
    const std::string_view figure = codeWordFigure(value);
    if (!figure.empty()) m.draw(figure);
}

}  // namespace screens

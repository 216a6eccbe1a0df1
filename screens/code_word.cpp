#include "screens/code_word.h"

#include <array>
#include <string>
#include <vector>

#include "screens/pulse_figure.h"

namespace screens {

namespace {

constexpr int kFrameWidth = 22;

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

// The frames of every other word length, built once: index value + largest.
const std::vector<std::string>& nBitFigures(int bits) {
    static const auto figures = [] {
        std::array<std::vector<std::string>, kMaxCodeBits + 1> out;
        for (int n = kMinCodeBits; n <= kMaxCodeBits; ++n) {
            const int width = codeWordBitWidth(n);
            const PulseShape shape{width, 40, kFrameWidth - n * width};
            const unsigned mask = (1u << n) - 1u;
            for (int value = -largestCodeValue(n); value <= largestCodeValue(n); ++value)
                out[static_cast<std::size_t>(n)].push_back(
                    pulseFigure(static_cast<unsigned>(value) & mask, n, shape));
        }
        return out;
    }();
    return figures[static_cast<std::size_t>(bits)];
}

}  // namespace

std::string_view codeWordFigure(int value) {
    if (value < -15 || value > 15) return {};
    return codeWordFigures()[static_cast<std::size_t>(value + 15)];
}

std::string_view codeWordFigure(int value, int bits) {
    if (bits == 5) return codeWordFigure(value);
    if (bits < kMinCodeBits || bits > kMaxCodeBits) return {};
    const int largest = largestCodeValue(bits);
    if (value < -largest || value > largest) return {};
    return nBitFigures(bits)[static_cast<std::size_t>(value + largest)];
}

void drawCodeWord(gfx::Machine& m, int value) {
    const std::string_view figure = codeWordFigure(value);
    if (!figure.empty()) m.draw(figure);
}

void drawCodeWord(gfx::Machine& m, int value, int bits) {
    const std::string_view figure = codeWordFigure(value, bits);
    if (!figure.empty()) m.draw(figure);
}

}  // namespace screens

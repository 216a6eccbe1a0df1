#include "screens/code_word.h"

#include <array>

namespace screens {

namespace {

// The frames of -15 ... 15: the 5-bit two's complement, 4 pixels per bit,
// 1 bits 40 pixels above the base line, 2 pixels of base line after the
// word. 0 is one pixel short ("R21"); its callers place every frame
// absolutely, so nothing accumulates.
constexpr std::array<std::string_view, 31> kCodeWordFigures{
    "U40R4D40R12U40R4D40R2",           // -15  10001
    "U40R4D40R8U40R4D40R6",            // -14  10010
    "U40R4D40R8U40R8D40R2",            // -13  10011
    "U40R4D40R4U40R4D40R10",           // -12  10100
    "U40R4D40R4U40R4D40R4U40R4D40R2",  // -11  10101
    "U40R4D40R4U40R8D40R6",            // -10  10110
    "U40R4D40R4U40R12D40R2",           // -9   10111
    "U40R8D40R14",                     // -8   11000
    "U40R8D40R8U40R4D40R2",            // -7   11001
    "U40R8D40R4U40R4D40R6",            // -6   11010
    "U40R8D40R4U40R8D40R2",            // -5   11011
    "U40R12D40R10",                    // -4   11100
    "U40R12D40R4U40R4D40R2",           // -3   11101
    "U40R16D40R6",                     // -2   11110
    "U40R20D40R2",                     // -1   11111
    "R21",                             //  0   00000
    "R16U40R4D40R2",                   //  1   00001
    "R12U40R4D40R6",                   //  2   00010
    "R12U40R8D40R2",                   //  3   00011
    "R8U40R4D40R10",                   //  4   00100
    "R8U40R4D40R4U40R4D40R2",          //  5   00101
    "R8U40R8D40R6",                    //  6   00110
    "R8U40R12D40R2",                   //  7   00111
    "R4U40R4D40R14",                   //  8   01000
    "R4U40R4D40R8U40R4D40R2",          //  9   01001
    "R4U40R4D40R4U40R4D40R6",          // 10   01010
    "R4U40R4D40R4U40R8D40R2",          // 11   01011
    "R4U40R8D40R10",                   // 12   01100
    "R4U40R8D40R4U40R4D40R2",          // 13   01101
    "R4U40R12D40R6",                   // 14   01110
    "R4U40R16D40R2",                   // 15   01111
};

}  // namespace

std::string_view codeWordFigure(int value) {
    if (value < -15 || value > 15) return {};
    return kCodeWordFigures[value + 15];
}

void drawCodeWord(gfx::Machine& m, int value) {
    const std::string_view figure = codeWordFigure(value);
    if (!figure.empty()) m.draw(figure);
}

}  // namespace screens

// The texts and static sketches of the right half: quantisation noise with
// its formulas and the signal-to-noise sketch, aliasing noise with the two
// spectrum sketches.
#pragma once

#include <span>
#include <string_view>

#include "screens/app.h"

namespace lesson7 {

// The explanatory paragraphs (font 35, 12 pixels per line) and the CD
// example, which must end before the staircase diagram at x 467.
std::span<const std::string_view> quantisationNoiseParagraph();  // from y 45
std::span<const std::string_view> aliasingNoiseParagraph();      // from y 300
std::string_view cdNoiseExample();                               // at y 273

void drawDisturbancesText(screens::App& app);

// The sketch of the signal-to-noise distance under the formulas.
void drawNoiseSketch(screens::App& app);

}  // namespace lesson7

// The texts of the left half: the sampling theorem and quantisation.
#pragma once

#include <span>
#include <string_view>

#include "screens/app.h"

namespace lesson7 {

// The explanatory paragraphs, one code page 437 string per line (font 35,
// 12 pixels apart), each line short enough for the left half.
std::span<const std::string_view> samplingTheoremParagraph();  // from y 45
std::span<const std::string_view> telephoneParagraph();        // from y 290
std::span<const std::string_view> quantisationParagraph();     // from y 377

void drawPrinciplesText(screens::App& app);

}  // namespace lesson7

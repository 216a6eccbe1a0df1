// How well two screen colours can be told apart, by pupils with normal colour
// vision and by those with a dichromatic colour vision deficiency, and how
// well a text colour reads on its background.
//
// - Dichromacy is simulated with the matrices of Machado, Oliveira and
//   Fernandes (2009) at severity 1.0, applied to linear RGB and clamped.
// - Colour differences are CIEDE2000 in CIELAB under D65.
// - Contrast is the WCAG 2.x ratio of relative luminances.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace colour_vision {

// Linear-light RGB, each channel 0 .. 1.
struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

struct Lab {
    double l = 0, a = 0, b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                     Vision::Tritanopia};
std::string_view nameOf(Vision vision);

// An sRGB channel value 0 .. 255 as linear light.
double linearOfChannel(int value);
// 0xRRGGBB as linear light.
LinearRgb linearOf(uint32_t rgb);

// The colour as a dichromat of that kind sees it (Normal leaves it alone).
LinearRgb simulate(Vision vision, LinearRgb colour);

Lab labOf(LinearRgb colour);
double ciede2000(const Lab& first, const Lab& second);

// The difference of two 0xRRGGBB colours as someone with `vision` sees them.
double differenceUnder(Vision vision, uint32_t first, uint32_t second);

// The smallest of the differences under all four visions, and where it is.
struct WorstDifference {
    double difference = 0;
    Vision vision = Vision::Normal;
};
WorstDifference worstDifference(uint32_t first, uint32_t second);

double relativeLuminance(uint32_t rgb);
// 1 .. 21, the same whichever colour is the text.
double contrastRatio(uint32_t first, uint32_t second);

}  // namespace colour_vision

// The program's global constants.
#pragma once

#include <string_view>

#include "version.h"

namespace screens {

inline constexpr float PI = 3.1415927f;

// Degrees to radians in single precision, in this order of operations:
// degrees * 2 * PI / 360. The lessons' sines depend on it to the pixel.
constexpr float radians(float degrees) { return degrees * 2 * PI / 360; }
// The same factor taken once, for the sines that multiply by it.
inline constexpr float kRadiansPerDegree = radians(1);

inline constexpr float noteA4 = 440.0f;
inline constexpr float noteF5 = 698.46f;
inline constexpr float noteC6 = 1046.5f;

// Shown at the right end of every footer (x 555, font 31, spacing 1).
inline constexpr std::string_view footerVersionTag = DIGITRANS_VERSION_TAG;

}  // namespace screens

// Number conversions shared by the machine and the lessons.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// roundHalfEven of NaN, the ends of the int range and what lies beyond.
int roundHalfEvenBeyond(double v);

// A real converted to a whole number: nearest integer, halves to the even
// neighbour. Values beyond the int range saturate.
inline int roundHalfEven(double v) {
#if defined(__wasm__) || defined(__SSE4_1__)
    // nearbyint is one instruction here (default rounding mode: halves to even).
    if (!(v == v)) return 0;  // NaN
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::nearbyint(v));
#else
    // Adding and taking away 1.5 * 2^52 leaves the nearest integer (halves
    // to even, the default rounding mode) for every |v| below 2^51: the
    // result of nearbyint without a call into the maths library for each
    // of the many coordinates a drawing converts.
    constexpr double kRoundingShift = 6755399441055744.0;
    if (std::fabs(v) < 2147483647.0) [[likely]]
        return static_cast<int>((v + kRoundingShift) - kRoundingShift);
    return roundHalfEvenBeyond(v);
#endif
}

// A pixel coordinate or length. Callers pass whole numbers or the reals
// they computed; reals are rounded as every conversion of the system is.
struct Coord {
    int v;
    Coord() = default;  // for arrays of points filled before they are read
    constexpr Coord(int i) : v(i) {}
    Coord(float f) : v(roundHalfEven(f)) {}
    Coord(double d) : v(roundHalfEven(d)) {}
    constexpr operator int() const { return v; }
};

// Shortest decimal form of a single-precision value with at most 7
// significant digits: a leading blank for values >= 0, "-" for negative
// ones, no decimal point for whole values ("numberToString").
std::string numberToString(float x);

// x with `decimals` (>= 0) digits behind the point, rounded halves to even
// from its exact value: what printf's "%.*f" writes ("-0.50", "inf", "nan").
std::string fixedDecimals(double x, int decimals);

// The number laid out in a "#" field such as "##.#", "###" or "##.#kHz"
// ("formatNumber").
std::string formatNumber(std::string_view format, float x);

// The leading decimal number of s, 0 if s does not start with one
// ("parseNumber"). Leading blanks are skipped.
float parseNumber(std::string_view s);

// The value of s if all of it, blanks around aside, is one decimal number
// (optional sign, digits, optional point and digits); nothing otherwise.
std::optional<float> parseWholeNumber(std::string_view s);

}  // namespace gfx

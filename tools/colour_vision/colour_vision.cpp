/*
 * Turns 0xRRGGBB colours into perceived differences and contrast ratios. For a difference,
 * linearOf undoes the sRGB curve, simulate applies a vision's matrix, labOf converts to CIELAB and
 * ciede2000 measures the distance; differenceUnder chains these steps and worstDifference repeats
 * them over kVisions. The matrices work on linear light, so simulate has to come after linearOf
 * and before labOf. Contrast takes a shorter path, from linearOf through relativeLuminance, with
 * no simulation. The functions share only constants and keep no state between calls.
 */
#include "tools/colour_vision/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour_vision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), the matrices for severity 1.0.
constexpr Matrix kProtanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

// Clamping keeps the result in LinearRgb's range of 0 to 1. Pure green through kProtanopia gives
// red 1.052583 and blue -0.048116, which become 1 and 0.
LinearRgb times(const Matrix& m, LinearRgb c) {
    const auto row = [&](int i) {
        const auto& r = m[static_cast<std::size_t>(i)];
        return std::clamp(r[0] * c.r + r[1] * c.g + r[2] * c.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The hue angle in degrees, 0 .. 360; 0 for a neutral colour.
double hueOf(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 gives -180 to 180, so an angle of -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

// Rises from 0 for a neutral colour towards 1 for strong chroma; at c = 25 it is the root of 1/2,
// about 0.71.
double pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

}  // namespace

std::string_view nameOf(Vision vision) {
    switch (vision) {
        case Vision::Normal: return "normal";
        case Vision::Protanopia: return "protanopia";
        case Vision::Deuteranopia: return "deuteranopia";
        case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

double linearOfChannel(int value) {
    const double c = value / 255.0;
    // Channel values up to 10 take the straight part, since 10 / 255 is about 0.039; from 11 on
    // the power curve applies.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

LinearRgb linearOf(uint32_t rgb) {
    return {linearOfChannel(int(rgb >> 16 & 255)), linearOfChannel(int(rgb >> 8 & 255)),
            linearOfChannel(int(rgb & 255))};
}

LinearRgb simulate(Vision vision, LinearRgb colour) {
    switch (vision) {
        case Vision::Normal: return colour;
        case Vision::Protanopia: return times(kProtanopia, colour);
        case Vision::Deuteranopia: return times(kDeuteranopia, colour);
        case Vision::Tritanopia: return times(kTritanopia, colour);
    }
    return colour;
}

Lab labOf(LinearRgb c) {
    // sRGB primaries, D65 white.
    const double x = 0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b;
    const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const double z = 0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b;
    constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;
    constexpr double kDelta = 6.0 / 29;
    const auto f = [](double t) {
        // The straight part meets the cube root at kDelta cubed. At t = 0 it gives 4/29, which
        // makes the lightness of black 116 * 4/29 - 16 = 0.
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
    };
    const double fx = f(x / kXn), fy = f(y / kYn), fz = f(z / kZn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula:
// implementation notes, supplementary test data, and mathematical
// observations", equations 1 to 22, with kL = kC = kH = 1.
double ciede2000(const Lab& p, const Lab& q) {
    const double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double g = 0.5 * (1 - pow7Ratio(cBar));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    const double h1 = hueOf(p.b, a1), h2 = hueOf(q.b, a2);

    const double dL = q.l - p.l;
    const double dC = c2 - c1;
    double dh = 0;
    // A neutral colour has no hue, so the hue difference stays 0 when either chroma is 0.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double lBar = (p.l + q.l) / 2;
    const double cBarPrime = (c1 + c2) / 2;
    // The plain sum stands when a colour is neutral: its hue counts as 0, so the sum is the other
    // colour's hue.
    double hBar = h1 + h2;
    if (c1 * c2 != 0) {
        // The mean must lie on the shorter arc. Hues 350 and 30 add up to 380 and give 10, not
        // 190; 350 and 2 add up to 352 and give 356.
        if (std::abs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else if (h1 + h2 < 360)
            hBar = (h1 + h2 + 360) / 2;
        else
            hBar = (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar)) +
                     0.32 * std::cos(radians(3 * hBar + 6)) -
                     0.20 * std::cos(radians(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * pow7Ratio(cBarPrime);
    const double lShift = (lBar - 50) * (lBar - 50);
    const double sL = 1 + 0.015 * lShift / std::sqrt(20 + lShift);
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * cBarPrime * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    // Swapping the colours flips the signs of both c and h, so the rotation term c * h, and with
    // it the result, stays the same.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double differenceUnder(Vision vision, uint32_t first, uint32_t second) {
    return ciede2000(labOf(simulate(vision, linearOf(first))),
                     labOf(simulate(vision, linearOf(second))));
}

WorstDifference worstDifference(uint32_t first, uint32_t second) {
    WorstDifference worst{differenceUnder(Vision::Normal, first, second), Vision::Normal};
    for (Vision v : kVisions) {
        const double d = differenceUnder(v, first, second);
        // The strict comparison keeps the earlier vision on a tie, so two equal colours report 0
        // under Normal.
        if (d < worst.difference) worst = {d, v};
    }
    return worst;
}

double relativeLuminance(uint32_t rgb) {
    const LinearRgb c = linearOf(rgb);
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double contrastRatio(uint32_t first, uint32_t second) {
    const double a = relativeLuminance(first), b = relativeLuminance(second);
    // Dividing the lighter by the darker makes the order irrelevant, and 0.05 keeps the divisor
    // above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace colour_vision

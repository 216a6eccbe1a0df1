// Exact decimal digits of binary floating-point values, and the nearest
// float to a decimal number: the number texts of the screens without the C
// library's printf and strtof, whose code the browser page cannot afford.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gfx {

// A decimal number 0.d1 d2 ... dn * 10^point >= 0 as a string of digits,
// worked on digit by digit: halving and doubling are exact, so the value
// of any float or double can be taken apart without loss and a decimal
// text rounded to the nearest float as exactly as a correct strtof does.
class DecimalDigits {
public:
    // The exact value of |x|; x must be finite.
    static DecimalDigits of(double x);
    // The value of a text of decimal digits with at most one point
    // ("12.5", ".25", "3."); anything else in it is not allowed.
    static DecimalDigits read(std::string_view digitsAndPoint);

    // Rounds to `count` digits counted from the first one, halves to the
    // even neighbour (0 digits: to 0 or to 10^point).
    void keepDigits(int count);
    // Rounds to `decimals` places behind the point, halves to even.
    void keepDecimals(int decimals) { keepDigits(point_ + decimals); }

    // The power of ten of the first digit place: the value is below
    // 10^point and, unless it is 0, at least 10^(point - 1).
    int point() const { return point_; }
    // The digit at place i (0 = the first), '0' beyond the last one.
    char digit(int i) const { return i >= 0 && i < count_ ? digits_[i] : '0'; }
    // How many digits there are up to the last non-zero one.
    int digitCount() const { return count_; }

    // The whole part and `decimals` places behind the point ("0.050",
    // "12"), without rounding: keepDecimals first.
    std::string fixedText(int decimals) const;

    // The float nearest to the value, halves to the one with an even last
    // bit; infinity from halfway past the largest float on.
    float nearestFloat() const;

private:
    // More digits than any double has (767 at most); beyond them only the
    // fact that something non-zero was dropped is kept, in `inexact_`.
    static constexpr int kCapacity = 800;
    static constexpr int kMaxShift = 60;  // a digit times 2^60 fits 64 bits

    void shift(int bits);  // times 2^bits
    void halve(int bits);
    void doubleBy(int bits);
    void trimZeros();
    bool roundsUpAt(int count) const;
    uint64_t roundedWhole() const;  // of a value below 10^19

    char digits_[kCapacity + 20];  // room for the carry of a doubling
    int count_ = 0;
    int point_ = 0;
    bool inexact_ = false;  // digits were dropped: a little more than shown
};

}  // namespace gfx

// The number texts as printf makes them and the numbers strtof reads: what
// gfx/numbers.cpp's own digit writing and reading have to match, character
// for character and bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace printf_numbers {

// Works only on text with a point, so "100" keeps its zeros, while "1.500" becomes "1.5" and
// "2.000" becomes "2".
inline std::string stripTrailingZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

inline std::string numberToString(float x) {
    if (x != x) return " NaN";
    // Catches negative zero too, and keeps zero away from the log10 below.
    if (x == 0) return " 0";
    const std::string sign = x < 0 ? "-" : " ";
    if (std::isinf(x)) return sign + "Inf";
    const float magnitude = std::fabs(x);
    char buf[64];
    // Takes the fewest significant digits, 1 to 6, that read back as the same float. If none do, 7
    // are used without a check.
    int p = 7;
    for (int q = 1; q < 7; ++q) {
        std::snprintf(buf, sizeof buf, "%.*g", q, static_cast<double>(magnitude));
        if (std::strtof(buf, nullptr) == magnitude) {
            p = q;
            break;
        }
    }
    // %E puts one digit before the point, hence p - 1 decimals. Only the mantissa is stripped, as
    // the exponent's own zeros count: 1.5e10 gives " 1.5E+10".
    if (magnitude >= 1e7f || magnitude < 1e-4f) {
        std::snprintf(buf, sizeof buf, "%.*E", p - 1, static_cast<double>(magnitude));
        const std::string s = buf;
        const auto e = s.find('E');
        return sign + stripTrailingZeros(s.substr(0, e)) + s.substr(e);
    }
    // The place of the leading digit turns significant digits into decimals: 0.05 has p = 1 and
    // exponent -2, so 2 decimals. For 100 (p = 1, exponent 2) the result would be negative, hence
    // the max with 0.
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, p - 1 - exponent),
                  static_cast<double>(magnitude));
    return sign + stripTrailingZeros(buf);
}

inline std::string fixedPoint(float x, int decimals) {
    // A first call with no buffer only measures; the extra byte holds the terminator, which
    // pop_back removes.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, static_cast<double>(x));
    std::string s(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*f", decimals, static_cast<double>(x));
    s.pop_back();
    return s;
}

inline std::string formatNumber(std::string_view format, float x) {
    // The field is the first unbroken run of '#' and '.'; later runs stay as plain text.
    const auto begin = format.find_first_of("#.");
    if (begin == std::string_view::npos) return std::string(format);
    auto end = format.find_first_not_of("#.", begin);
    if (end == std::string_view::npos) end = format.size();
    const std::string_view field = format.substr(begin, end - begin);
    const auto point = field.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);
    std::string digits = fixedPoint(x, decimals);
    // A value that rounds to zero loses its minus before the width is compared: -0.004 in "#.##"
    // gives "0.00", which fits.
    if (digits.find_first_not_of("-0.") == std::string::npos && digits[0] == '-')
        digits.erase(0, 1);
    // Right-aligned if it fits; otherwise nothing is cut: 12.5 in "#.#" becomes "%12.5".
    const std::string laidOut = digits.size() > field.size()
                                    ? "%" + digits
                                    : std::string(field.size() - digits.size(), ' ') + digits;
    return std::string(format.substr(0, begin)) + laidOut + std::string(format.substr(end));
}

// The leading decimal number of s (blanks, sign, digits, point, digits) as
// strtof reads it, 0 if there is none.
inline float parseNumber(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const std::size_t start = i;
    if (s[i] == '+' || s[i] == '-') ++i;
    const auto isDigit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    bool anyDigit = false;
    for (; isDigit(i); ++i) anyDigit = true;
    if (i < s.size() && s[i] == '.')
        for (++i; isDigit(i); ++i) anyDigit = true;
    if (!anyDigit) return 0;
    // Only the scanned characters reach strtof, so "1E5" reads as 1 and "0x10" as 0. The copy also
    // supplies the terminator a string_view may lack.
    return std::strtof(std::string(s.substr(start, i - start)).c_str(), nullptr);
}

}  // namespace printf_numbers

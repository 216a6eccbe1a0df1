#include "gfx/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gfx/decimal_digits.h"

namespace gfx {

int roundHalfEvenBeyond(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::nearbyint(v));
}

namespace {

// The fewest significant digits (1 to 7) whose rounding of x (its exact
// digits given) reads back as x, as "%.*g" and strtof would find them.
int shortestPrecision(const DecimalDigits& exact, float x) {
    for (int p = 1; p < 7; ++p) {
        DecimalDigits rounded = exact;
        rounded.keepDigits(p);
        if (rounded.nearestFloat() == x) return p;
    }
    return 7;
}

std::string stripTrailingZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The digits of a whole number below 2^63, most significant first.
std::string digitsOf(uint64_t n) {
    char buf[20];
    char* const end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return std::string(p, end);
}

// x with `decimals` digits behind the point, however long that gets. For
// the fields of the screens (a few decimals, values far below 2^53) the
// float times the power of ten is exact in a double, so rounding that to a
// whole number, halves to even, is the correctly rounded result; every
// other value is rounded digit by digit.
std::string fixedPoint(float x, int decimals) {
    constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    if (decimals >= 0 && decimals < 5 && std::isfinite(x) && std::fabs(x) < 1e9f) {
        const double scaled = std::nearbyint(std::fabs(static_cast<double>(x)) * kPowers[decimals]);
        std::string digits = digitsOf(static_cast<uint64_t>(scaled));
        if (decimals > 0) {
            if (digits.size() <= static_cast<std::size_t>(decimals))
                digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
            digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
        }
        return std::signbit(x) ? "-" + digits : digits;
    }
    return fixedDecimals(x, decimals);
}

}  // namespace

std::string numberToString(float x) {
    if (x != x) return " NaN";
    if (x == 0) return " 0";
    const std::string sign = x < 0 ? "-" : " ";
    if (std::isinf(x)) return sign + "Inf";
    const float magnitude = std::fabs(x);
    // Whole numbers of up to 7 digits are exact in a float and are their
    // own shortest form: just their digits.
    if (magnitude < 1e7f && magnitude == std::floor(magnitude))
        return sign + digitsOf(static_cast<uint64_t>(magnitude));
    const DecimalDigits exact = DecimalDigits::of(magnitude);
    const int p = shortestPrecision(exact, magnitude);
    DecimalDigits rounded = exact;
    if (magnitude >= 1e7f || magnitude < 1e-4f) {
        // Too long for plain digits: mantissa and an exponent of at least
        // two digits, as "%.*E" writes them (trailing zeros left out).
        rounded.keepDigits(p);
        std::string text = sign + rounded.digit(0);
        if (rounded.digitCount() > 1) text += '.';
        for (int i = 1; i < rounded.digitCount(); ++i) text += rounded.digit(i);
        const int exponent = rounded.point() - 1;
        text += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10) text += '0';
        return text + digitsOf(static_cast<uint64_t>(std::abs(exponent)));
    }
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max(0, p - 1 - exponent);
    rounded.keepDecimals(decimals);
    return sign + stripTrailingZeros(rounded.fixedText(decimals));
}

std::string fixedDecimals(double x, int decimals) {
    decimals = std::max(decimals, 0);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (x != x) return sign + "nan";
    if (std::isinf(x)) return sign + "inf";
    DecimalDigits digits = DecimalDigits::of(x);
    digits.keepDecimals(decimals);
    return sign + digits.fixedText(decimals);
}

std::string formatNumber(std::string_view format, float x) {
    // The field is the first run of '#' and '.'; everything else is literal.
    const auto begin = format.find_first_of("#.");
    if (begin == std::string_view::npos) return std::string(format);
    auto end = format.find_first_not_of("#.", begin);
    if (end == std::string_view::npos) end = format.size();
    const std::string_view field = format.substr(begin, end - begin);
    const auto point = field.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);

    std::string digits = fixedPoint(x, decimals);
    if (digits == "-0" || digits.find_first_not_of("-0.") == std::string::npos) {
        if (digits[0] == '-') digits.erase(0, 1);  // no "-0.0"
    }
    std::string laidOut;
    if (digits.size() > field.size()) {
        laidOut = "%" + digits;  // does not fit: marked, as number formatting does
    } else {
        laidOut = std::string(field.size() - digits.size(), ' ') + digits;
    }
    return std::string(format.substr(0, begin)) + laidOut + std::string(format.substr(end));
}

float parseNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first = i;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i > start;
    };
    bool anyDigit = skipDigits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        anyDigit = skipDigits() || anyDigit;
    }
    if (!anyDigit) return 0;
    const float magnitude = DecimalDigits::read(s.substr(first, i - first)).nearestFloat();
    return negative ? -magnitude : magnitude;
}

std::optional<float> parseWholeNumber(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    std::size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    const auto digitsFrom = [&](std::size_t& k) {
        const std::size_t start = k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
        return k - start;
    };
    std::size_t digits = digitsFrom(i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += digitsFrom(i);
    }
    if (digits == 0 || i != s.size()) return std::nullopt;
    return parseNumber(s);
}

}  // namespace gfx

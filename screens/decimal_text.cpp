/*
 * Rounds in whole numbers, then sets the comma by position in the digit string.
 */
#include "screens/decimal_text.h"

#include <cmath>

namespace screens {

std::string decimalText(double value, int places) {
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
    std::string digits = std::to_string(scaled);
    if (places > 0) {
        // Pads so that a digit stands before the comma: 0.125 with 3 places gives "125", then
        // "0125", then "0,125".
        if (digits.size() <= static_cast<std::size_t>(places))
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, ',');
    }
    return (value < 0 && scaled != 0 ? "-" : "") + digits;
}

}  // namespace screens

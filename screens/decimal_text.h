// Numbers as German texts write them: a decimal comma, a minus sign only
// where the value is negative.
#pragma once

#include <string>

namespace screens {

// value rounded to `places` decimals (halves away from zero), for example
// decimalText(40.909, 1) == "40,9", decimalText(-0.125, 3) == "-0,125",
// decimalText(3, 0) == "3". A value that rounds to 0 has no sign.
std::string decimalText(double value, int places);

}  // namespace screens

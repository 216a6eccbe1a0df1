// Number parsing and formatting: the input is the text to parse and the
// format; its first bytes are also read as the float and the double to
// convert.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/printf_numbers.h"
#include "gfx/numbers.h"

namespace {

bool sameNumber(float a, float b) { return a == b || (a != a && b != b); }

void checkParsing(std::string_view text) {
    const float leading = gfx::parseNumber(text);
    fuzzing::check(sameNumber(leading, printf_numbers::parseNumber(text)),
                   "not the number strtof reads");
    if (const auto whole = gfx::parseWholeNumber(text))
        fuzzing::check(sameNumber(*whole, leading), "a whole number read otherwise than parsed");
}

// The shortest text has a sign place, and its plain form reads back as
// the value to within its seven digits.
void checkText(float x) {
    const std::string text = gfx::numberToString(x);
    fuzzing::check(text == printf_numbers::numberToString(x), "not the text printf gives");
    fuzzing::check(text.size() >= 2 && (text[0] == ' ' || text[0] == '-'), "no sign place");
    fuzzing::check((text[0] == '-') == (x < 0), "the sign place is wrong");
    if (!std::isfinite(x) || text.find('E') != std::string::npos) return;
    const float back = gfx::parseNumber(text);
    if (std::fabs(back - x) > 1e-6f * std::fabs(x))
        fuzzing::fail("'" + text + "' reads back as " + std::to_string(back));
}

// The field keeps its width unless the number does not fit, which is
// marked; text around it stays.
void checkFormat(std::string_view format, float x) {
    const std::string laidOut = gfx::formatNumber(format, x);
    fuzzing::check(laidOut == printf_numbers::formatNumber(format, x),
                   "not the field printf gives");
    if (format.find_first_of("#.") == std::string_view::npos) {
        fuzzing::check(laidOut == format, "a format without a field changed");
        return;
    }
    fuzzing::check(laidOut.size() == format.size() ||
                       (laidOut.size() > format.size() && laidOut.find('%') != std::string::npos),
                   "a field changed its width without the mark");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkParsing(text);
    float x = gfx::parseNumber(text);
    if (size >= 4) std::memcpy(&x, data, 4);
    checkText(x);
    checkFormat(text.substr(0, 200), x);
    if (size >= 8) {
        double d = 0;
        std::memcpy(&d, data, 8);
        const int r = gfx::roundHalfEven(d);
        if (std::fabs(d) < 2147483647.0)
            fuzzing::check(std::fabs(r - d) <= 0.5, "rounding moved more than a half");
    }
    return 0;
}

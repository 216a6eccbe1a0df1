/*
 * Builds a picture's file name from a calendar time, with zero-padded fields and a suffix for
 * repeats, and supplies the current local time.
 */
#include "platform/common/picture_name.h"

namespace platform {

namespace {

// value as "%0*d" writes it: at least `width` characters, zeros after the
// sign.
std::string zeroPadded(int value, std::size_t width) {
    // Widened before negating, because the smallest int has no positive counterpart in int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    const std::size_t sign = value < 0 ? 1u : 0u;
    if (digits.size() + sign < width) digits.insert(0, width - sign - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string pictureFileName(const std::tm& when, int number) {
    // tm counts years from 1900 and months from 0.
    std::string name = "digitrans-" + zeroPadded(when.tm_year + 1900, 4) + "-" +
                       zeroPadded(when.tm_mon + 1, 2) + "-" + zeroPadded(when.tm_mday, 2) + "-" +
                       zeroPadded(when.tm_hour, 2) + zeroPadded(when.tm_min, 2) +
                       zeroPadded(when.tm_sec, 2);
    // A number below 2 adds nothing; 2 gives the ending -2.png.
    if (number >= 2) name += "-" + std::to_string(number);
    return name + ".png";
}

std::tm localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace platform

#include "platform/common/picture_name.h"

#include <cstdio>

namespace platform {

std::string pictureFileName(const std::tm& when, int number) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "digitrans-%04d-%02d-%02d-%02d%02d%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    std::string name = stamp;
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

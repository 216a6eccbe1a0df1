#include <algorithm>
#include <cmath>
#include <ctime>

#include "gfx/platform.h"

namespace gfx {

CalendarTime Platform::calendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min};
}

CalendarTime scriptCalendarTime(double seconds) {
    // 7 September 2026, 8:00; a script runs for hours at most.
    const long minutes = 8 * 60 + static_cast<long>(std::floor(std::max(0.0, seconds) / 60));
    return {.year = 2026,
            .month = 9,
            .day = 7,
            .hour = static_cast<int>(minutes / 60 % 24),
            .minute = static_cast<int>(minutes % 60)};
}

}  // namespace gfx

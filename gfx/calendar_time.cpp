#include <algorithm>
#include <cmath>

#include "gfx/platform.h"

namespace gfx {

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

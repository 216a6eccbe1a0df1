// The file name of a screen picture, the same in every build that saves
// them: "digitrans-YYYY-MM-DD-HHMMSS.png" from the local time it was taken,
// and "digitrans-YYYY-MM-DD-HHMMSS-2.png", "-3", ... for further pictures
// of the same second, so that no picture replaces another.
#pragma once

#include <ctime>
#include <string>

namespace platform {

// The name of the `number`-th picture (1, 2, ...) taken at `when`.
std::string pictureFileName(const std::tm& when, int number = 1);

// The local time now, as the picture names use it.
std::tm localTimeNow();

}  // namespace platform

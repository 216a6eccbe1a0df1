// Saving the screen as it is shown as a PNG picture in the user's
// pictures folder, under a name of its own that no other picture has.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "gfx/surface.h"

namespace sdl {

struct PictureRequest {
    std::filesystem::path folder;  // where the picture goes
    int scale = 1;                 // each screen pixel as scale x scale pixels
    std::tm takenAt{};             // local time, for the file name
    // The result the screen shows (a JSON document), saved beside the
    // picture under its name with .json; empty: none.
    std::string resultJson{};
};

struct PictureOutcome {
    bool saved = false;
    std::filesystem::path file;        // saved: the picture's path
    std::filesystem::path resultFile;  // the result beside it, where one was saved
    std::string notice;                // for the window title, in German
};

// Writes the picture, and the result beside it where the screen shows one;
// a failure (a missing or read-only folder, a full disk) leaves no file and
// is told in the notice.
PictureOutcome saveScreenPicture(const gfx::Surface& shown, const PictureRequest& request);

}  // namespace sdl

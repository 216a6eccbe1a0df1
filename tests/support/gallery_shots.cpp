/*
 * Runs the gallery script in its list mode and turns each line it prints into a shot.
 */
#include "tests/support/gallery_shots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/command_run.h"

namespace testing_support {

std::vector<GalleryShot> galleryShots() {
    const std::filesystem::path script =
        std::filesystem::path(DIGITRANS_SOURCE_DIR) / "tools" / "make-gallery.sh";
    const auto run =
        runCommand("bash '" + script.string() + "' --list '" + DIGITRANS_SCRIPT_BINARY + "'");
    // A failed run is recorded without stopping here, so the caller may still receive an empty or
    // partial list.
    EXPECT_EQ(run.status, 0);
    std::vector<GalleryShot> shots;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        GalleryShot shot;
        // The first word is the name, the rest are tokens: "menu u 1" gives menu with u and 1.
        words >> shot.name;
        for (std::string token; words >> token;) shot.tokens.push_back(token);
        shots.push_back(std::move(shot));
    }
    return shots;
}

}  // namespace testing_support

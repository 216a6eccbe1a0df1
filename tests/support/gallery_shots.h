// The shots of the documentation gallery as tools/make-gallery.sh lists
// them: each a name and the digitrans-script tokens that lead to it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace testing_support {

struct GalleryShot {
    std::string name;
    std::vector<std::string> tokens;
};

inline std::vector<GalleryShot> galleryShots() {
    const std::string script = std::string(DIGITRANS_SOURCE_DIR) + "/tools/make-gallery.sh";
    const CommandRun run =
        runCommand("bash '" + script + "' --list '" + DIGITRANS_SCRIPT_BINARY + "'");
    EXPECT_EQ(run.status, 0);
    std::vector<GalleryShot> shots;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        GalleryShot shot;
        words >> shot.name;
        for (std::string token; words >> token;) shot.tokens.push_back(token);
        if (!shot.name.empty()) shots.push_back(std::move(shot));
    }
    return shots;
}

}  // namespace testing_support

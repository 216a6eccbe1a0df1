// Every state of the gallery keeps its texts on the screen: each shot is
// run again from its keys, and no text of its last screen runs beyond the
// 640 x 480 surface or the frame at x 639.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/command_run.h"
#include "tests/support/screen_run.h"
#include "tests/support/started_app.h"
#include "tests/support/text_boxes.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    std::string name;
    std::vector<std::string> tokens;
};

std::vector<Shot> galleryShots() {
    const fs::path script = fs::path(DIGITRANS_SOURCE_DIR) / "tools" / "make-gallery.sh";
    const auto run = testing_support::runCommand("bash '" + script.string() + "' --list '" +
                                                 DIGITRANS_SCRIPT_BINARY + "'");
    EXPECT_EQ(run.status, 0);
    std::vector<Shot> shots;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Shot shot;
        words >> shot.name;
        for (std::string token; words >> token;) shot.tokens.push_back(token);
        shots.push_back(std::move(shot));
    }
    return shots;
}

TEST(GalleryFit, NoTextOfAShotLeavesTheScreen) {
    const testing_support::StartedApp fonts;  // the program's fonts, to measure with
    const std::vector<Shot> shots = galleryShots();
    ASSERT_GT(shots.size(), 40u);
    for (const Shot& shot : shots) {
        const auto run = testing_support::runProgram(shot.tokens);
        // Only what leaves the screen: a lesson redraws parts of itself on
        // boxes of background, which the trace does not show, so what looks
        // like an overlap there may be a text already wiped out.
        const auto boxes = testing_support::textBoxesOf(fonts.m.kit(), run.trace);
        EXPECT_FALSE(boxes.empty()) << shot.name;
        for (const std::string& p : testing_support::fitProblems(boxes))
            if (p.rfind("off the screen", 0) == 0) ADD_FAILURE() << shot.name << ": " << p;
    }
}

}  // namespace

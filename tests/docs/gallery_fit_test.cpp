// Every state of the gallery keeps its texts on the screen: each shot is
// run again from its keys, and no text of its last screen runs beyond the
// 640 x 480 surface or the frame at x 639.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/gallery_shots.h"
#include "tests/support/screen_run.h"
#include "tests/support/started_app.h"
#include "tests/support/text_boxes.h"

namespace {

using testing_support::galleryShots;
using Shot = testing_support::GalleryShot;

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

// Texts inked over one another on purpose, by the shot, the first text
// and the second (each by how it begins).
struct DeliberateClash {
    std::string_view shot, first, second;
    const char* reason;
};
const DeliberateClash kDeliberateClashes[] = {
    {"lesson6", "1 ", "1", "the bits that differ drawn again over their code word in red"},
    {"lesson6", "1 ", "0", "the bits that differ drawn again over their code word in red"},
};

bool deliberate(const std::string& shot, const std::string& a, const std::string& b) {
    for (const DeliberateClash& d : kDeliberateClashes)
        if (shot.starts_with(d.shot) && ((a.starts_with(d.first) && b.starts_with(d.second)) ||
                                         (b.starts_with(d.first) && a.starts_with(d.second))))
            return true;
    return false;
}

// No two texts of a shot's last redraw (after its last key) ink one pixel:
// a text drawn again at its place counts once, as the later one.
TEST(GalleryFit, NoTwoTextsOfAShotRunIntoEachOther) {
    const testing_support::StartedApp fonts;
    for (const Shot& shot : galleryShots()) {
        const auto run = testing_support::runProgram(shot.tokens);
        std::vector<gfx::TraceRecord> shown;
        for (const gfx::TraceRecord& r : run.trace.records()) {
            if (r.op == "key" || r.op == "clearScreen") shown.clear();
            if (r.op != "drawText") continue;
            std::erase_if(shown,
                          [&](const gfx::TraceRecord& o) { return o.x == r.x && o.y == r.y; });
            shown.push_back(r);
        }
        const auto texts = testing_support::inkOf(fonts.m.kit(), shown);
        for (const auto& [i, j] : testing_support::inkClashes(texts)) {
            const auto &a = texts[i].box, &b = texts[j].box;
            if (!deliberate(shot.name, a.text, b.text))
                ADD_FAILURE() << shot.name << ": \"" << a.text << "\" at (" << a.left << ","
                              << a.top << ") and \"" << b.text << "\" at (" << b.left << ","
                              << b.top << ")";
        }
    }
}

}  // namespace

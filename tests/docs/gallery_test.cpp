// The screenshot gallery of the documentation is the program's picture of
// itself: a fresh run of its script must give exactly the committed files,
// so that no pixel of any shot changes unnoticed. A difference names each
// picture with the pixels that changed and leaves a picture of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "tests/support/command_run.h"
#include "tests/support/picture_difference.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = DIGITRANS_SOURCE_DIR;
const fs::path kScript = kSource / "tools" / "make-gallery.sh";
const fs::path kCommitted = kSource / "docs" / "screens";
// Kept after the run, so that a failure can be looked at.
const fs::path kFresh = fs::path(DIGITRANS_BINARY_DIR) / "gallery-check";

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> picturesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.insert(entry.path().stem().string());
    return names;
}

// The shots the script takes, by name, from its --list.
std::vector<std::string> listedShots() {
    const auto run = testing_support::runCommand("bash " + quoted(kScript) + " --list " +
                                                 quoted(DIGITRANS_SCRIPT_BINARY));
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> names;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        names.push_back(line.substr(0, line.find(' ')));
    return names;
}

// What differs between a committed picture and its fresh one, in one line;
// writes NAME.difference.png beside the fresh one where the sizes agree.
std::string describeDifference(const std::string& name) {
    const auto committed = testing_support::readPng(kCommitted / (name + ".png"));
    const auto fresh = testing_support::readPng(kFresh / (name + ".png"));
    if (!committed.ok || !fresh.ok) return "cannot be read as PNG";
    if (committed.width != fresh.width || committed.height != fresh.height)
        return "its size changed from " + std::to_string(committed.width) + " × " +
               std::to_string(committed.height) + " to " + std::to_string(fresh.width) + " × " +
               std::to_string(fresh.height);
    const auto difference = testing_support::differenceOf(committed, fresh);
    if (difference.pixels == 0) return "same pixels, other bytes (PNG encoding changed)";
    const fs::path picture = kFresh / (name + ".difference.png");
    const auto png = output::encodePng(testing_support::differencePicture(committed, fresh));
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return difference.summary() + ", see " + picture.string();
}

TEST(Gallery, EveryShotHasAFileNameOfItsOwnAndEveryMenuScreenAShot) {
    const auto shots = listedShots();
    const std::set<std::string> unique(shots.begin(), shots.end());
    EXPECT_EQ(unique.size(), shots.size()) << "two shots write the same file";
    for (const screens::ScreenRow& row : program::screenTable())
        if (!row.menu.keys.empty()) {
            EXPECT_EQ(unique.count(std::string(row.id.name)), 1u) << row.id;
        }
}

TEST(Gallery, AFreshGalleryIsTheCommittedOneByteForByte) {
    fs::remove_all(kFresh);
    fs::create_directories(kFresh);
    const auto run = testing_support::runCommand("bash " + quoted(kScript) + " " + quoted(kFresh) +
                                                 " " + quoted(DIGITRANS_SCRIPT_BINARY) + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;

    const auto committed = picturesIn(kCommitted);
    const auto fresh = picturesIn(kFresh);
    std::string report;
    for (const std::string& name : fresh) {
        if (!committed.count(name)) {
            report += "\n  " + name + ".png: a new shot, not in docs/screens";
        } else if (contentsOf(kCommitted / (name + ".png")) !=
                   contentsOf(kFresh / (name + ".png"))) {
            report += "\n  " + name + ".png: " + describeDifference(name);
        }
    }
    for (const std::string& name : committed)
        if (!fresh.count(name)) report += "\n  " + name + ".png: no shot makes it any more";
    for (const std::string& name : listedShots())
        if (!fresh.count(name)) report += "\n  " + name + ".png: listed, but not written";

    EXPECT_TRUE(report.empty())
        << "The gallery differs from docs/screens:" << report << "\n"
        << "The fresh pictures are in " << kFresh.string()
        << " (changed pixels in magenta on the dimmed fresh screen in NAME.difference.png).\n"
        << "If the change is intended, run tools/make-gallery.sh after building and commit "
           "docs/screens with it; if not, a pixel moved that should not have.";
}

}  // namespace

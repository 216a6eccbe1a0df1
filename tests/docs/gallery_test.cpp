// The screenshot gallery of the documentation is made by a script; running
// it here keeps every shot in it working.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(DIGITRANS_SOURCE_DIR) / "tools" / "make-gallery.sh";

// The names of the shots the script takes: one for every screen that a
// key of the menu opens, and its lines "shot NAME ...".
std::vector<std::string> shotNames() {
    std::vector<std::string> names;
    for (const screens::ScreenRow& row : program::screenTable())
        if (!row.menu.keys.empty()) names.emplace_back(row.id.name);
    std::ifstream in(kScript);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) != 0) continue;
        const std::string rest = line.substr(5);
        names.push_back(rest.substr(0, rest.find(' ')));
    }
    return names;
}

TEST(Gallery, TheScriptWritesEveryShot) {
    const auto names = shotNames();
    ASSERT_GE(names.size(), 20u);
    const testing_support::TempDir temp("digitrans-gallery-test");
    const fs::path& out = temp.path();
    const std::string command = "bash '" + kScript.string() + "' '" + out.string() + "' '" +
                                DIGITRANS_SCRIPT_BINARY + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string& name : names) {
        const fs::path png = out / (name + ".png");
        ASSERT_TRUE(fs::exists(png)) << name;
        std::ifstream file(png, std::ios::binary);
        char signature[8] = {};
        file.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << name;
    }
}

}  // namespace

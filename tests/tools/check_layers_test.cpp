// tools/check-layers.sh on a small tree of its own: a backend folder that
// the script has never heard of is held to the rule of every backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/command_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, since opening a stream does not. An existing file is replaced,
// and the temporary stream closes it within the statement, so a script started next reads the full
// text.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(CheckLayers, ANewBackendMayUseTheSharedPartsButNoOtherBackend) {
    const testing_support::TempDir temp("digitrans-layers-test");
    const fs::path root = temp.path();
    fs::create_directories(root / "tools");
    // The command below neither changes folder nor names the root, so the script has to find this
    // tree from where its copy lies.
    fs::copy_file(fs::path(DIGITRANS_SOURCE_DIR) / "tools" / "check-layers.sh",
                  root / "tools" / "check-layers.sh");
    writeFile(root / "gfx" / "platform.h", "#pragma once\n");
    writeFile(root / "platform" / "common" / "tone_synth.h", "#include \"gfx/platform.h\"\n");
    writeFile(root / "platform" / "sdl" / "sdl_platform.h", "#include \"gfx/platform.h\"\n");
    const fs::path backend = root / "platform" / "newhost" / "newhost_platform.cpp";
    // The backend's own header is never written to the tree: the include line alone has to satisfy
    // the check.
    const std::string allowed =
        "#include \"platform/newhost/newhost_platform.h\"\n"
        "#include <vector>\n"
        "#include \"gfx/platform.h\"\n"
        "#include \"platform/common/tone_synth.h\"\n";
    // runCommand collects standard output only, so error output is joined to it for the failure
    // messages.
    const std::string check = "bash '" + (root / "tools" / "check-layers.sh").string() + "' 2>&1";

    writeFile(backend, allowed);
    // This pass shows that the tree is accepted as it stands, so the refusal below comes from the
    // one added include.
    const auto clean = testing_support::runCommand(check);
    EXPECT_EQ(clean.status, 0) << clean.output;

    writeFile(backend, allowed + "#include \"platform/sdl/sdl_platform.h\"\n");
    const auto refused = testing_support::runCommand(check);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("platform/newhost/newhost_platform.cpp includes "
                                  "platform/sdl/sdl_platform.h"),
              std::string::npos)
        << refused.output;
}

}  // namespace

// Where pictures go without --picture-dir: the desktop's pictures folder,
// else ~/Bilder, else ~/Pictures, else the working folder.
#include "platform/sdl/picture_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Takes one temporary home through a chain of states and asks for the pictures folder after each.
// The steps depend on each other: folders made earlier stay, so Bilder remains the fallback
// whenever the configured folder is refused.
TEST(PictureFolder, TheFirstFolderOfTheOrderThatExists) {
    testing_support::TempDir dir("picture-folder");
    const fs::path home = dir.path() / "home";
    const fs::path work = dir.path() / "work";
    const sdl::UserPlaces places{home, home / ".config", work};
    fs::create_directories(home / ".config");
    fs::create_directories(work);
    // Each call truncates the file, so only the latest line counts; the temporary stream closes at
    // the end of the statement, before the next lookup reads it. The .config folder must exist by
    // then, as a failed open would go unnoticed.
    const auto userDirs = [&](const std::string& line) {
        std::ofstream(home / ".config" / "user-dirs.dirs")
            << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
            << line << "\n";
    };

    EXPECT_EQ(sdl::picturesFolder(places), work);
    fs::create_directories(home / "Pictures");
    EXPECT_EQ(sdl::picturesFolder(places), home / "Pictures");
    fs::create_directories(home / "Bilder");
    EXPECT_EQ(sdl::picturesFolder(places), home / "Bilder");

    userDirs("XDG_PICTURES_DIR=\"$HOME/Fotos und Bilder\"");
    EXPECT_EQ(sdl::picturesFolder(places), home / "Bilder") << "named, but not there";
    fs::create_directories(home / "Fotos und Bilder");
    EXPECT_EQ(sdl::picturesFolder(places), home / "Fotos und Bilder");

    userDirs("XDG_PICTURES_DIR=\"" + work.string() + "\"");
    EXPECT_EQ(sdl::picturesFolder(places), work);
    // The home folder exists, so existence alone is not enough: this value must still fall through
    // to Bilder.
    userDirs("XDG_PICTURES_DIR=\"$HOME/\"");  // the desktop's way to say "none"
    EXPECT_EQ(sdl::picturesFolder(places), home / "Bilder");
    userDirs("XDG_PICTURES_DIR=relative/path");
    EXPECT_EQ(sdl::picturesFolder(places), home / "Bilder");

    // With no home known, only the working folder is left.
    const sdl::UserPlaces homeless{"", "", work};
    EXPECT_EQ(sdl::picturesFolder(homeless), work);
}

}  // namespace

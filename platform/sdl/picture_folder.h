// Where screen pictures go unless the command line says: the user's
// pictures folder as the desktop names it (XDG_PICTURES_DIR in
// user-dirs.dirs), else ~/Bilder, else ~/Pictures, else the working folder.
#pragma once

#include <filesystem>
#include <string>

namespace sdl {

struct UserPlaces {
    std::filesystem::path home;        // empty when unknown
    std::filesystem::path configHome;  // where user-dirs.dirs is
    std::filesystem::path workingFolder;

    // From HOME, XDG_CONFIG_HOME and the working folder of this process.
    static UserPlaces ofThisProcess();
};

// The first of those folders that exists.
std::filesystem::path picturesFolder(const UserPlaces& places);

// Why pictures cannot be saved in `folder` ("the folder 'x' does not
// exist", "'x' is not a folder", ...), or an empty text when they can.
std::string pictureFolderProblem(const std::filesystem::path& folder);

}  // namespace sdl

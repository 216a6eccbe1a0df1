/*
 * Chooses the folder for screen pictures and tells why a folder takes none.
 * UserPlaces::ofThisProcess gathers the starting points from the environment, and picturesFolder
 * works from these and the file system alone, so other places can be passed in.
 */
#include "platform/sdl/picture_folder.h"

#include "platform/output/file_output.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace sdl {

namespace {

namespace fs = std::filesystem;

// A path that cannot be examined counts as no folder instead of throwing.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// Makes spellings comparable: "/home/u/" and "/home/u/." both become "/home/u".
fs::path withoutSlash(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// XDG_PICTURES_DIR from user-dirs.dirs: a quoted path that is absolute or
// starts with $HOME. The desktop sets it to the home folder itself to say
// that there is no pictures folder.
std::optional<fs::path> desktopPicturesFolder(const UserPlaces& places) {
    // If the file is missing, the loop reads nothing and the result stays empty.
    std::ifstream in(places.configHome / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    std::optional<fs::path> found;
    for (std::string line; std::getline(in, line);) {
        // The key must start the line, so lines commented out with # are passed over. Of several
        // valid entries the last wins.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (places.home.empty()) continue;
            // Drops the five characters of $HOME: "$HOME/Fotos" with home /home/u becomes
            // /home/u/Fotos.
            found = places.home.string() + value.substr(5);
        } else if (!value.empty() && value.front() == '/') {
            found = value;
        }
    }
    if (found && !places.home.empty() && withoutSlash(*found) == withoutSlash(places.home))
        return std::nullopt;
    return found;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

UserPlaces UserPlaces::ofThisProcess() {
    UserPlaces places;
    places.home = environment("HOME");
    if (places.home.empty()) {
        // Without HOME, the user database is asked for the home folder.
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
            places.home = user->pw_dir;
    }
    const fs::path config = environment("XDG_CONFIG_HOME");
    // An unset variable gives an empty path, which is not absolute, so it takes the same fallback
    // as a relative one.
    places.configHome = config.is_absolute() ? config : places.home / ".config";
    std::error_code error;
    places.workingFolder = fs::current_path(error);
    if (error) places.workingFolder = ".";
    return places;
}

// A folder that the desktop names but that does not exist is passed over, not created.
fs::path picturesFolder(const UserPlaces& places) {
    if (const auto desktop = desktopPicturesFolder(places); desktop && isFolder(*desktop))
        return *desktop;
    if (!places.home.empty()) {
        for (const char* name : {"Bilder", "Pictures"})
            if (isFolder(places.home / name)) return places.home / name;
    }
    return places.workingFolder;
}

}  // namespace sdl

namespace sdl {

std::string pictureFolderProblem(const std::filesystem::path& folder) {
    try {
        output::checkFolderTakesFiles(folder);
        return {};
    } catch (const output::FileError& e) {
        return e.reason;
    }
}

}  // namespace sdl

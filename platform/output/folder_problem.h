// Why a file could not be written into a folder, in German for a window
// title or the program's note line: from the errno that said so and what
// is at the folder's place now.
#pragma once

#include <filesystem>
#include <string>

namespace output {

// "Den Ordner /x gibt es nicht.", "Der Ordner /x ist schreibgeschützt.", ...
std::string folderProblemText(int error, const std::filesystem::path& folder);

}  // namespace output

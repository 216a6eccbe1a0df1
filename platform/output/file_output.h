// Writing an output file so that it is either complete or not there: the
// bytes go to a temporary file beside it, which takes the file's name only
// once everything is written and flushed. A failed write leaves nothing
// behind and an existing file untouched.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace output {

// What went wrong, with the errno that said so and the file it was about.
struct FileError : std::runtime_error {
    FileError(const std::string& what, int errorNumber, std::filesystem::path about)
        : std::runtime_error(what), error(errorNumber), path(std::move(about)) {}
    int error;
    std::filesystem::path path;
};

// Writes `bytes` to `file`, replacing what was there. Throws FileError.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

// Writes `bytes` as a new file in `folder` under the first of the names
// nameFor(1), nameFor(2), ... that no file has, and returns its path. Never
// replaces a file, also not one that appears meanwhile. Throws FileError.
std::filesystem::path writeNewFile(const std::filesystem::path& folder,
                                   const std::function<std::string(int)>& nameFor,
                                   std::string_view bytes);

}  // namespace output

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

// What went wrong, with the errno that said so, the file it was about and
// the cause in words ("the folder '/proc' takes no new files"), which is
// more than the errno's text where that would mislead.
struct FileError : std::runtime_error {
    FileError(const std::string& what, int errorNumber, std::filesystem::path about,
              std::string cause)
        : std::runtime_error(what),
          error(errorNumber),
          path(std::move(about)),
          reason(std::move(cause)) {}
    int error;
    std::filesystem::path path;
    std::string reason;
};

// A file written piece by piece that takes its name only when commit()
// has written, flushed and synced all of it; until then an older file of
// that name stays as it was, and a replacement given up (destroyed
// uncommitted, or failed) leaves nothing behind. A name that exists and is
// no regular file (a device such as /dev/stdout, a pipe) is written
// directly instead: it is never replaced; a pipe that nobody reads is an
// error at once, not a wait. The name given is what is replaced: a
// symbolic link there is replaced itself, and the file it points to is
// never written (nor one it would point to once created), so a link that
// someone else planted cannot redirect the output. Every call throws
// FileError.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path file);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    void flush();

    std::filesystem::path file_;
    std::filesystem::path temporary_;  // empty when writing to the file directly
    int fd_ = -1;
    std::string buffer_;
    bool committed_ = false;
};

// Writes `bytes` to `file`, replacing what was there. Throws FileError.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

// Throws FileError, with the cause in its reason, unless a new file can be
// made in `folder` (it tries: a folder may look writable and take none, as
// /proc does). Leaves nothing behind.
void checkFolderTakesFiles(const std::filesystem::path& folder);

// Writes `bytes` as a new file in `folder` under the first of the names
// nameFor(1), nameFor(2), ... that no file has, and returns its path. Never
// replaces a file, also not one that appears meanwhile. Throws FileError.
std::filesystem::path writeNewFile(const std::filesystem::path& folder,
                                   const std::function<std::string(int)>& nameFor,
                                   std::string_view bytes);

}  // namespace output

// Writing an output file so that it is either complete or not there: the
// bytes go to a temporary file beside it, which takes the file's name only
// once everything is written and flushed. A failed write leaves nothing
// behind and an existing file untouched.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/output/temporary_files.h"

namespace output {

// What went wrong, with the errno that said so, the file it was about and
// the cause in words in the terminal's language ("the folder '/proc' takes
// no new files"), which is more than the errno's text where that would
// mislead.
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

// The permission bits and group of a file that is replaced.
struct Permissions {
    unsigned mode = 0;
    unsigned group = 0;
};

// A file written piece by piece that takes its name only when commit()
// has written, flushed and synced all of it; until then an older file of
// that name stays as it was, and a replacement given up (destroyed
// uncommitted, failed, or ended by SIGINT, SIGTERM or SIGHUP) leaves
// nothing behind. Only a regular file is replaced, and only by renaming the
// new one over it: a pipe, socket, device or folder of that name is
// refused at once and never opened, whoever owns it, so no write can block
// or land somewhere else. A replaced file keeps its permissions, and its
// group where the user may give it; other hard links to it keep the old
// content. A symbolic link of that name is replaced itself, and the file
// it points to is never written; one that points to anything but a
// regular file, or that another user made in a shared folder (sticky, or
// writable for its group or others), is refused, also for root. Every call
// throws FileError.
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
    std::filesystem::path temporary_;
    std::unique_ptr<RemovedOnSignal> removal_;
    int fd_ = -1;
    std::string buffer_;
    bool committed_ = false;
    std::optional<Permissions> kept_;  // of the file replaced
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

// Writes `bytes` as the new file `file`; where anything has that name
// already (a file, a link, a pipe), nothing is written and FileError says
// so with EEXIST.
void writeNewFileNamed(const std::filesystem::path& file, std::string_view bytes);

}  // namespace output

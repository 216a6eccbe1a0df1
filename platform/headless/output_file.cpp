/*
 * Writing goes one of two ways, chosen in the constructor: straight into an existing device or
 * pipe, or into a temporary file that commit() renames over the target. An empty temporary_ marks
 * the direct way and makes commit() and the destructor skip the sync, rename and unlink. write()
 * and fail() throw nothing and keep just the first reason in failure_, which commit() turns into
 * the exception, so a caller who never commits never learns of it.
 */
#include "platform/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/headless/script.h"

namespace headless {

namespace {

std::string reasonOf(int error) { return std::strerror(error); }

// The folder of a path, for syncing the rename into it.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What a new file gets: read and write for all that the umask allows.
mode_t newFileMode() {
    // The mask can only be read by setting it, so the second call puts it back. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)), target_(path_) {
    const auto refuse = [&](int error) {
        throw ScriptError("cannot write '" + path_ + "': " + reasonOf(error));
    };
    struct stat st {};
    if (stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        stream_ = std::fopen(path_.c_str(), "wb");
        if (!stream_) refuse(errno);
        return;
    }
    // A link is followed, so that the file it names is replaced, not the link.
    if (char resolved[PATH_MAX]; realpath(path_.c_str(), resolved)) target_ = resolved;
    std::string name = target_ + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) refuse(errno);
    temporary_ = name;
    // mkstemp makes the file private to its owner, so the mode is widened here. A throwing
    // constructor runs no destructor, hence the cleanup by hand, with errno saved before close and
    // unlink can change it.
    if (fchmod(fd, newFileMode()) != 0 || !(stream_ = fdopen(fd, "wb"))) {
        const int error = errno;
        close(fd);
        unlink(temporary_.c_str());
        refuse(error);
    }
}

OutputFile::~OutputFile() {
    if (stream_) std::fclose(stream_);
    if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::write(const void* data, std::size_t size) {
    if (!failure_.empty() || size == 0) return;
    if (std::fwrite(data, 1, size, stream_) != size) failure_ = reasonOf(errno);
}

void OutputFile::fail(const std::string& reason) {
    if (failure_.empty()) failure_ = reason;
}

void OutputFile::commit() {
    if (committed_ || !stream_) return;
    if (failure_.empty() && std::fflush(stream_) != 0) failure_ = reasonOf(errno);
    // The bytes must be on the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (failure_.empty() && !temporary_.empty() && fsync(fileno(stream_)) != 0)
        failure_ = reasonOf(errno);
    // The stream is closed even after a failure, and the null pointer keeps the destructor from
    // closing it again.
    const int closed = std::fclose(stream_);
    stream_ = nullptr;
    if (failure_.empty() && closed != 0) failure_ = reasonOf(errno);
    if (failure_.empty() && !temporary_.empty() &&
        std::rename(temporary_.c_str(), target_.c_str()) != 0)
        failure_ = reasonOf(errno);
    if (!failure_.empty()) throw ScriptError("cannot write '" + path_ + "': " + failure_);
    committed_ = true;
    // The rename itself reaches the disk with the folder.
    if (!temporary_.empty()) {
        if (const int dir = open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
            fsync(dir);
            close(dir);
        }
    }
}

}  // namespace headless

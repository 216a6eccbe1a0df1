#include "platform/output/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/common/printable_text.h"
#include "platform/common/translation.h"

namespace output {

namespace {

using platform::filled;

// `doing` is a translated pattern with a place for the file's name
// ("cannot write %s").
FileError failure(const char* doing, int error, const std::filesystem::path& about,
                  std::string reason = {}) {
    if (reason.empty()) reason = std::strerror(error);
    return FileError(filled(doing, {platform::quoted(about.string())}) + ": " + reason, error,
                     about, reason);
}

// Why no file could be created in `folder`: the errno's own words mislead
// where the folder exists but is none, or takes no files (/proc says ENOENT).
std::string creationFailure(int error, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    const std::string name = platform::quoted(folder.string());
    if (error == ENOENT && !std::filesystem::exists(status))
        return filled(_("the folder %s does not exist"), {name});
    if (error == ENOTDIR ||
        (std::filesystem::exists(status) && !std::filesystem::is_directory(status)))
        return filled(_("%s is not a folder"), {name});
    if (error == ENOENT) return filled(_("the folder %s takes no new files"), {name});
    return filled(_("cannot create a file in %s: %s"), {name, std::strerror(error)});
}

// The file mode a newly created file gets under the process's umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new file beside the target, with a name of its own; returns its
// descriptor.
int createBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw failure(_("cannot create a file in %s"), error, folder,
                      creationFailure(error, folder));
    }
    created = name.data();
    return fd;
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& target) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure(_("cannot write %s"), errno, target);
        bytes.remove_prefix(std::size_t(n));
    }
}

// Gives a finished temporary file its permissions (those of the file it
// replaces, or a new file's), flushes it to the disk and closes it: a full
// disk shows at the latest here.
void finish(int fd, const std::filesystem::path& target,
            const std::optional<Permissions>& kept = std::nullopt) {
    // The group first: changing it may clear the set-group-ID bit. A group
    // the user is no member of stays the user's own, which is no error.
    if (kept && ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(kept->group)) != 0 &&
        errno != EPERM) {
        const int error = errno;
        ::close(fd);
        throw failure(_("cannot write %s"), error, target);
    }
    const mode_t mode = kept ? static_cast<mode_t>(kept->mode) : newFileMode();
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        throw failure(_("cannot write %s"), error, target);
    }
    if (::close(fd) != 0) throw failure(_("cannot write %s"), errno, target);
}

// Whether others may put names into `folder`: it is sticky (as /tmp is),
// or writable for its group or for everyone.
bool sharedFolder(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0;
}

// Why a name that is no regular file is not written; whole sentences, as
// the kind's article changes with the sentence in other languages.
std::string notRegular(mode_t mode) {
    if (S_ISFIFO(mode)) return _("it is a pipe, not a regular file");
    if (S_ISSOCK(mode)) return _("it is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return _("it is a device, not a regular file");
    if (S_ISDIR(mode)) return _("it is a folder, not a regular file");
    return _("it is no regular file");
}

std::string linkToNotRegular(mode_t mode) {
    if (S_ISFIFO(mode)) return _("it is a link to a pipe, not to a regular file");
    if (S_ISSOCK(mode)) return _("it is a link to a socket, not to a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return _("it is a link to a device, not to a regular file");
    if (S_ISDIR(mode)) return _("it is a link to a folder, not to a regular file");
    return _("it is a link to something that is no regular file");
}

// Refuses a name that is, or links to, anything but a regular file, and a
// link another user made in a shared folder; nothing is opened, so nothing
// can block. Returns the permissions of the regular file found there.
std::optional<Permissions> checkReplaceable(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // the folder says more
        throw failure(_("cannot write %s"), errno, file);
    }
    if (S_ISLNK(st.st_mode)) {
        const std::filesystem::path folder =
            file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        if (st.st_uid != ::geteuid() && sharedFolder(folder))
            throw failure(_("cannot write %s"), EPERM, file,
                          _("it is a link another user made in a shared folder"));
        struct stat target {};
        if (::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
            throw failure(_("cannot write %s"), EINVAL, file, linkToNotRegular(target.st_mode));
        return std::nullopt;  // the link is replaced, a new file has a new file's mode
    }
    if (!S_ISREG(st.st_mode))
        throw failure(_("cannot write %s"), S_ISDIR(st.st_mode) ? EISDIR : EINVAL, file,
                      notRegular(st.st_mode));
    return Permissions{.mode = st.st_mode & 0777u, .group = st.st_gid};
}

// A temporary file in the target's folder, removed again unless kept.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) {
        fd_ = createBeside(target, path_);
        removal_ = std::make_unique<RemovedOnSignal>(path_);
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void write(std::string_view bytes, const std::filesystem::path& target) {
        writeAll(fd_, bytes, target);
        const int fd = fd_;
        fd_ = -1;
        finish(fd, target);
    }

    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::unique_ptr<RemovedOnSignal> removal_;
    bool kept_ = false;
};

// Gives the temporary file the name `target` unless a file has it. Returns
// false when one has; throws on other failures.
bool linkWithoutReplacing(TempFile& temp, const std::filesystem::path& target) {
    if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
        0) {
        temp.keep();
        return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        throw failure(_("cannot write %s"), errno, target);
    // A file system that cannot rename without replacing may still link;
    // the temporary name goes away when `temp` does.
    if (::link(temp.path().c_str(), target.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        throw failure(_("cannot write %s"), errno, target);
    // Neither (some removable media): the best left is to look first.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) return false;
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        throw failure(_("cannot write %s"), errno, target);
    temp.keep();
    return true;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty())
        throw failure(_("cannot write %s"), ENOENT, file_, _("the file name is empty"));
    kept_ = checkReplaceable(file_);
    fd_ = createBeside(file_, temporary_);
    removal_ = std::make_unique<RemovedOnSignal>(temporary_);
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view bytes) {
    constexpr std::size_t kBuffered = 64 * 1024;
    buffer_.append(bytes);
    if (buffer_.size() >= kBuffered) flush();
}

void FileReplacement::flush() {
    writeAll(fd_, buffer_, file_);
    buffer_.clear();
}

void FileReplacement::commit() {
    flush();
    const int fd = fd_;
    fd_ = -1;
    finish(fd, file_, kept_);
    // rename replaces the directory entry, a link as well, and never
    // writes through it.
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        if (error == EPERM || error == EACCES)
            throw failure(
                _("cannot write %s"), error, file_,
                filled(_("%s (another user's file or link in a shared folder is not replaced)"),
                       {std::strerror(error)}));
        throw failure(_("cannot write %s"), error, file_);
    }
    committed_ = true;
    removal_.reset();
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    FileReplacement replacement(file);
    replacement.write(bytes);
    replacement.commit();
}

void checkFolderTakesFiles(const std::filesystem::path& folder) {
    TempFile probe(folder / "probe");
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder,
                                   const std::function<std::string(int)>& nameFor,
                                   std::string_view bytes) {
    const std::filesystem::path first = folder / nameFor(1);
    TempFile temp(first);
    temp.write(bytes, first);
    for (int number = 1;; ++number) {
        const std::filesystem::path target = number == 1 ? first : folder / nameFor(number);
        if (linkWithoutReplacing(temp, target)) return target;
        if (number == 9999) throw failure(_("cannot find a free name beside %s"), EEXIST, first);
    }
}

void writeNewFileNamed(const std::filesystem::path& file, std::string_view bytes) {
    if (file.empty())
        throw failure(_("cannot write %s"), ENOENT, file, _("the file name is empty"));
    TempFile temp(file);
    temp.write(bytes, file);
    if (!linkWithoutReplacing(temp, file))
        throw failure(_("cannot write %s"), EEXIST, file, _("a file of that name exists already"));
}

}  // namespace output

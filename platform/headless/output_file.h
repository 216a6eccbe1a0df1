// A file the runner writes that appears whole or not at all: the bytes go
// to a temporary file in the same folder, which replaces the named file
// only once all of it is written and on the disk. Devices and pipes (an
// existing name that is no regular file, such as /dev/stdout) are written
// directly, with every error reported all the same.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace headless {

class OutputFile {
public:
    // Throws ScriptError when the file cannot be started.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless commit() succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Appends bytes; after the first failed write the rest is dropped and
    // ok() turns false.
    void write(const void* data, std::size_t size);
    void write(std::string_view text) { write(text.data(), text.size()); }
    bool ok() const { return failure_.empty(); }
    const std::string& path() const { return path_; }

    // Flushes, syncs and renames the file into place. Throws ScriptError
    // naming the file and the reason when any write failed; then no file
    // is left behind.
    void commit();

    // Marks the output as failed for `reason` (an encoder's own error),
    // unless a write failed before; commit() then reports it.
    void fail(const std::string& reason);

private:
    std::string path_;
    std::string target_;     // the file that is replaced, links resolved
    std::string temporary_;  // empty when writing to the named file directly
    std::FILE* stream_ = nullptr;
    std::string failure_;
    bool committed_ = false;
};

}  // namespace headless

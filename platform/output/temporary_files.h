// Temporary files that a signal must not leave behind. A file being
// written goes to a temporary name first; should SIGINT, SIGTERM or SIGHUP
// end the program meanwhile, the handler installed here removes every
// such file and then lets the signal end the program as it would have.
// Signals whose handling someone else has set (SDL turns SIGINT into a
// quit request) or that are ignored are left as they are.
#pragma once

#include <filesystem>

namespace output {

// Registers `file` for removal on those signals while the object lives.
// Should all places be taken, the file is simply not registered.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::filesystem::path& file);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_ = -1;
};

}  // namespace output

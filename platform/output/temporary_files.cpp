#include "platform/output/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace output {

namespace {

// A fixed table, so that the handler needs neither allocation nor locks.
// A slot is free (0), being filled or emptied (1), or holds a file (2).
struct Slot {
    std::atomic<int> state{0};
    char path[PATH_MAX] = {};
};

constexpr int kSlots = 16;
Slot slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeAndEnd(int signal) {
    for (Slot& slot : slots)
        if (slot.state.load() == 2) ::unlink(slot.path);
    // The signal is blocked while its handler runs: raised again with its
    // default action, it ends the program once the handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : kSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
                (current.sa_flags & SA_SIGINFO) != 0)
                continue;
            struct sigaction handler {};
            handler.sa_handler = removeAndEnd;
            sigemptyset(&handler.sa_mask);
            for (const int other : kSignals) sigaddset(&handler.sa_mask, other);
            ::sigaction(signal, &handler, nullptr);
        }
    });
}

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::filesystem::path& file) {
    std::error_code error;
    const std::string path = std::filesystem::absolute(file, error).string();
    if (error || path.size() >= PATH_MAX) return;
    installOnce();
    for (int i = 0; i < kSlots; ++i) {
        int expected = 0;
        if (!slots[i].state.compare_exchange_strong(expected, 1)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].state.store(2);
        slot_ = i;
        return;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ >= 0) slots[slot_].state.store(0);
}

}  // namespace output

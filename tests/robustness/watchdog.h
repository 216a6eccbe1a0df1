// Ends the test program, naming the run, when a run does not end in time:
// a hang would otherwise only show as a timeout with no clue.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace robustness {

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  const unsigned started = runs_;
                  if (!wake_.wait_for(lock, limit, [&] { return done_ || runs_ != started; })) {
                      std::fprintf(stderr, "random key run %u hangs: %s\n", started,
                                   script_.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void starting(const std::string& script) {
        {
            std::lock_guard lock(mutex_);
            ++runs_;
            script_ = script;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned runs_ = 0;
    std::string script_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace robustness

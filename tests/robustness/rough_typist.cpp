/*
 * Plays a run's keys to the program on a virtual clock, at their own times and not when the
 * program asks. The constructor fixes each key's time; the program's waits and its polling of an
 * empty buffer move the clock, and whatever has fallen due is delivered together. Once the keys
 * are used up, ProgramEnd ends the run, or a runtime_error if the program only pauses.
 */
#include "tests/robustness/rough_typist.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace robustness {

namespace {

// A program that has not asked for a key this long after the last one
// arrived is stuck in a loop of pauses.
constexpr double kLongestIdleSeconds = 600;
constexpr double kPollSeconds = 0.001;
constexpr double kEndAfterSeconds = 2;

struct TimedKey {
    double at = 0;
    headless::ScriptStep step;
};

class RoughTypist final : public gfx::Platform {
public:
    RoughTypist(const KeyRun& run) {
        // The pace depends only on the number of tokens, so a run repeats exactly. The 1 bit keeps
        // the state from being 0, where xorshift would stay.
        uint32_t state = static_cast<uint32_t>(run.tokens.size()) * 2654435761u | 1u;
        const auto below = [&state](uint32_t n) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return state % n;
        };
        double t = run.gapSeconds;
        for (const headless::ScriptStep& step : headless::parseScript(run.tokens)) {
            if (step.kind == headless::ScriptStep::Kind::Wait) t += step.seconds;
            if (step.kind != headless::ScriptStep::Kind::Key) continue;
            keys_.push_back({t, step});
            const uint32_t pace = below(10);
            // Three in ten keys are followed at once by the next, two after 0.05 s, the rest after
            // the run's gap. With a gap of 0.5, paces 7, 1 and 4 put four keys at 0.5, 1.0, 1.0
            // and 1.05.
            t += pace < 3 ? 0 : pace < 5 ? 0.05 : run.gapSeconds;
        }
    }

    void present(const gfx::Surface&) override {}
    void pollKeys(gfx::KeySink& sink) override { deliverDue(sink); }

    void waitKeys(gfx::KeySink& sink, double seconds) override {
        const double until = now_ + (seconds > 0 ? seconds : 0);
        // A key due within the pause cuts it short: from 1.0, a pause of 0.5 ends at 1.2 for a key
        // at 1.2, but at 1.5 for one at 1.8.
        now_ = next_ < keys_.size() && keys_[next_].at < until ? std::max(now_, keys_[next_].at)
                                                               : until;
        if (next_ >= keys_.size() && now_ > lastKeyAt() + kLongestIdleSeconds)
            throw std::runtime_error("the program has asked for no key for ten minutes");
        deliverDue(sink);
    }

    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override {
        if (deliverDue(sink)) return;
        if (next_ < keys_.size()) {
            // A waiting program skips straight to the next key; a polling one gets small steps, so
            // its loop still sees time pass.
            now_ = willWait ? std::max(now_, keys_[next_].at) : now_ + kPollSeconds;
            deliverDue(sink);
            return;
        }
        // With no keys left, waiting could never end, so the run stops at once; polling may go on
        // until two seconds after the last key.
        if (willWait || now_ >= lastKeyAt() + kEndAfterSeconds) throw gfx::ProgramEnd{};
        now_ += kPollSeconds;
    }

    double now() override { return now_; }
    void tone(int, double) override {}

private:
    double lastKeyAt() const { return keys_.empty() ? 0 : keys_.back().at; }

    bool deliverDue(gfx::KeySink& sink) {
        bool delivered = false;
        while (next_ < keys_.size() && keys_[next_].at <= now_) {
            const headless::ScriptStep& step = keys_[next_++].step;
            sink.scriptedKeyPressed(step.key, step.token);
            delivered = true;
        }
        return delivered;
    }

    std::vector<TimedKey> keys_;
    std::size_t next_ = 0;
    double now_ = 0;
};

}  // namespace

headless::ScriptResult typeRoughly(const KeyRun& run,
                                   const std::function<int(gfx::Machine&)>& program) {
    RoughTypist platform(run);
    auto machine = std::make_unique<gfx::Machine>(platform);
    machine->enableTrace(true);

    headless::ScriptResult result;
    try {
        result.exitStatus = program(*machine);
        // Reached only when the program returns by itself. Exceptions other than ProgramEnd go on
        // to the caller.
        result.programEnded = true;
    } catch (const gfx::ProgramEnd&) {
    }
    result.surface = machine->surface();
    result.trace = machine->trace();
    result.virtualSeconds = platform.now();
    return result;
}

}  // namespace robustness

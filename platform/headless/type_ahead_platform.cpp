#include "platform/headless/type_ahead_platform.h"

#include <algorithm>
#include <string>

#include "platform/common/translation.h"

namespace headless {

namespace {
constexpr double kPollSeconds = 0.001;
}

TypeAheadPlatform::TypeAheadPlatform(const std::vector<ScriptStep>& steps, double gapSeconds,
                                     long long stepLimit)
    : stepLimit_(stepLimit), gap_(gapSeconds) {
    double t = gapSeconds;
    for (const ScriptStep& s : steps) {
        switch (s.kind) {
            case ScriptStep::Kind::Key:
            case ScriptStep::Kind::Click:
                timeline_.push_back({t, &s});
                t += gapSeconds;
                break;
            case ScriptStep::Kind::Wait: t += s.seconds; break;
            case ScriptStep::Kind::Shot: timeline_.push_back({t, &s}); break;
        }
    }
    end_ = t;
}

void TypeAheadPlatform::step() {
    if (stepLimit_ > 0 && ++stepsTaken_ > stepLimit_)
        throw ScriptError(platform::filled(_("the run took more than %s steps without ending"),
                                           {std::to_string(stepLimit_)}));
}

// Hands over every key that is due by now and takes the shots among them.
bool TypeAheadPlatform::deliverDue(gfx::KeySink& sink) {
    bool delivered = false;
    for (; next_ < timeline_.size() && timeline_[next_].at <= now_; ++next_) {
        const ScriptStep& s = *timeline_[next_].step;
        if (s.kind == ScriptStep::Kind::Shot) {
            if (const gfx::Surface* shown = sink.drawnSurface()) writePng(*shown, s.file);
            continue;
        }
        if (s.kind == ScriptStep::Kind::Click) {
            sink.scriptedPointerPressed(s.x, s.y, s.token);
        } else {
            sink.scriptedKeyPressed(s.key, s.token);
        }
        delivered = true;
    }
    return delivered;
}

void TypeAheadPlatform::pollKeys(gfx::KeySink& sink) {
    step();
    deliverDue(sink);
}

// A pause ends early at the next key, as a real keyboard wakes the program.
void TypeAheadPlatform::waitKeys(gfx::KeySink& sink, double seconds) {
    step();
    const double until = now_ + std::max(seconds, 0.0);
    while (next_ < timeline_.size() && timeline_[next_].at <= until) {
        now_ = std::max(now_, timeline_[next_].at);
        if (deliverDue(sink)) return;
    }
    now_ = until;
}

// The program has read everything it was given: time runs on to the next
// step if it is about to block, by a millisecond if it only polls.
void TypeAheadPlatform::keyBufferEmpty(gfx::KeySink& sink, bool willWait) {
    step();
    if (deliverDue(sink)) return;
    if (next_ < timeline_.size()) {
        now_ = willWait ? std::max(now_, timeline_[next_].at) : now_ + kPollSeconds;
        deliverDue(sink);
        return;
    }
    // The program may still be working through what it was given: the run
    // ends a gap after it first finds nothing left, and not before the
    // script's own end.
    if (caughtUpAt_ < 0) caughtUpAt_ = now_;
    const double endAt = std::max(end_, caughtUpAt_ + gap_);
    if (willWait || now_ >= endAt) {
        now_ = std::max(now_, endAt);
        throw gfx::ProgramEnd{};
    }
    now_ += kPollSeconds;
}

}  // namespace headless

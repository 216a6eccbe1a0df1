#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <string>

#include "platform/common/translation.h"

namespace headless {

namespace {
constexpr double kPollSeconds = 0.001;
}

HeadlessPlatform::HeadlessPlatform(const std::vector<ScriptStep>& steps, double gapSeconds,
                                   long long stepLimit)
    : stepLimit_(stepLimit), steps_(steps), gap_(gapSeconds), due_(gapSeconds) {}

void HeadlessPlatform::step() {
    if (stepLimit_ > 0 && ++stepsTaken_ > stepLimit_)
        throw ScriptError(platform::filled(_("the run took more than %s steps without ending"),
                                           {std::to_string(stepLimit_)}));
}

void HeadlessPlatform::waitKeys(gfx::KeySink&, double seconds) {
    step();
    if (seconds > 0) now_ += seconds;
}

// The program asks for a key and has none. A key goes in at the first such
// poll once it is due; a program about to block lets virtual time run on to
// that moment, a poll that does not wait costs a millisecond, so no loop
// can hang the run. The steps up to the next key are carried out in one
// go. After the last key the run ends at the first poll one gap later.
void HeadlessPlatform::keyBufferEmpty(gfx::KeySink& sink, bool willWait) {
    step();
    if (now_ < due_) {
        if (!willWait) {
            now_ += kPollSeconds;
            return;
        }
        now_ = due_;
    }
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        switch (step.kind) {
            case ScriptStep::Kind::Key:
                sink.scriptedKeyPressed(step.key, step.token);
                due_ = now_ + gap_;
                return;
            case ScriptStep::Kind::Click:
                sink.scriptedPointerPressed(step.x, step.y, step.token);
                due_ = now_ + gap_;
                return;
            case ScriptStep::Kind::Wait:
                due_ = now_ + step.seconds;
                return;  // the program runs on until it polls again
            case ScriptStep::Kind::Shot:
                if (const gfx::Surface* shown = sink.drawnSurface()) writePng(*shown, step.file);
                break;
        }
    }
    throw gfx::ProgramEnd{};
}

}  // namespace headless

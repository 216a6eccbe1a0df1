// The platform of the headless runner: a virtual clock and a script of
// keys, pauses and screenshots.
#pragma once

#include <cstddef>
#include <vector>

#include "gfx/platform.h"
#include "platform/headless/script.h"

namespace headless {

class HeadlessPlatform final : public gfx::Platform {
public:
    HeadlessPlatform(const std::vector<ScriptStep>& steps, double gapSeconds);

    void present(const gfx::Surface&) override {}
    void pollKeys(gfx::KeySink&) override {}
    void waitKeys(gfx::KeySink&, double seconds) override;
    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override;
    double now() override { return now_; }
    void tone(int, double) override {}

private:
    const std::vector<ScriptStep>& steps_;
    std::size_t next_ = 0;
    double gap_;
    double now_ = 0;
    double due_;  // when the next step is handed over
};

}  // namespace headless

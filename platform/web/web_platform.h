// The browser platform: the surface on the page's canvas, keys from the
// page's keydown events, the browser's monotonic clock and Web Audio tones.
//
// The program runs as one straight line of code; every wait suspends it
// (Asyncify) and hands the page back to the browser until the wait's time
// is up or a key arrives. A long drawing yields now and then as well, so
// that the page shows its progress and stays responsive.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/frame_rgb.h"
#include "gfx/platform.h"

namespace web {

class WebPlatform final : public gfx::Platform {
public:
    void present(const gfx::Surface& surface) override;
    void pollKeys(gfx::KeySink& sink) override;
    void waitKeys(gfx::KeySink& sink, double seconds) override;
    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override;
    double now() override;
    void tone(int hz, double seconds) override;
    void resultShown(const std::string& json) override;
    std::string learnerName() override;

private:
    void show(const gfx::Surface& surface);
    bool deliverKeys(gfx::KeySink& sink);
    void yieldIfDrawingLong();

    gfx::Surface shown_;  // what the canvas shows
    bool hasFrame_ = false;
    std::array<uint32_t, gfx::kWidth * gfx::kHeight> rgba_{};
    double browserHadControl_ = 0;  // when the program last yielded or waited
};

}  // namespace web

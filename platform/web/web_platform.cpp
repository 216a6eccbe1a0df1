#include "platform/web/web_platform.h"

#include <emscripten.h>

#include "platform/web/web_host.h"

namespace web {

namespace {

// A drawing that has not waited for this long hands control to the browser
// before it goes on, so that the page paints and takes input meanwhile.
constexpr double kLongestRunSeconds = 0.05;

// The canvas takes bytes R, G, B, A; in a little-endian word that is
// 0xAABBGGRR, red and blue swapped against the palette's 0xAARRGGBB.
std::array<uint32_t, 16> canvasTable(const gfx::Palette& palette) {
    std::array<uint32_t, 16> table = gfx::paletteArgb(palette);
    for (uint32_t& c : table) c = (c & 0xFF00FF00u) | (c >> 16 & 0xFFu) | (c & 0xFFu) << 16;
    return table;
}

}  // namespace

double WebPlatform::now() { return emscripten_get_now() / 1000.0; }

void WebPlatform::present(const gfx::Surface& surface) {
    show(surface);
    yieldIfDrawingLong();
}

// Only the part that changed goes to the canvas: a blinking prompt costs a
// few cells, not a whole frame.
void WebPlatform::show(const gfx::Surface& surface) {
    const auto area = hasFrame_ ? gfx::changedArea(shown_, surface) : gfx::kWholeFrame;
    if (!area) return;
    gfx::surfaceToPixels(surface, *area, canvasTable(surface.palette), rgba_.data(), gfx::kWidth);
    host::putImage(rgba_.data(), *area);
    shown_ = surface;
    hasFrame_ = true;
}

void WebPlatform::yieldIfDrawingLong() {
    if (now() - browserHadControl_ < kLongestRunSeconds) return;
    host::yieldToBrowser();
    browserHadControl_ = now();
}

bool WebPlatform::deliverKeys(gfx::KeySink& sink) {
    bool delivered = false;
    gfx::KeyPress press;
    while (host::nextKey(press)) {
        sink.keyPressed(press);
        delivered = true;
    }
    return delivered;
}

void WebPlatform::pollKeys(gfx::KeySink& sink) { deliverKeys(sink); }

void WebPlatform::waitKeys(gfx::KeySink& sink, double seconds) {
    if (deliverKeys(sink)) return;
    // One suspension: the page resumes the program when the time is up or
    // at once when a key arrives. NaN and negative times wait not at all.
    host::waitForKey(seconds > 0 ? seconds : 0.0);
    browserHadControl_ = now();
    deliverKeys(sink);
}

void WebPlatform::keyBufferEmpty(gfx::KeySink& sink, bool willWait) {
    if (!host::keyRequested(willWait)) return;
    // The page's test wants the screen as the program has drawn it so far.
    if (const gfx::Surface* drawn = sink.drawnSurface()) show(*drawn);
    host::screenShown();
}

void WebPlatform::tone(int hz, double seconds) { host::tone(hz, seconds); }

void WebPlatform::resultShown(const std::string& json) { host::resultShown(json); }

std::string WebPlatform::learnerName() { return host::learnerName(); }

}  // namespace web

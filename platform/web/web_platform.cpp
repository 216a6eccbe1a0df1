#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "gfx/pointer_areas.h"
#include "platform/web/key_strip.h"
#include "platform/web/web_host.h"

namespace web {

namespace {

// A drawing that has not waited for this long hands control to the browser
// before it goes on, so that the page paints and takes input meanwhile.
constexpr double kLongestRunSeconds = 0.05;

// Rooms larger than this are drawn at this size: a canvas of 8K and more
// would only cost memory.
constexpr int kLargestRoom = 8192;

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

WebPlatform* runningPlatform = nullptr;

// The canvas takes bytes R, G, B, A; in a little-endian word that is
// 0xAABBGGRR, red and blue swapped against the palette's 0xAARRGGBB.
std::array<uint32_t, 16> canvasTable(const gfx::Palette& palette) {
    std::array<uint32_t, 16> table = gfx::paletteArgb(palette);
    for (uint32_t& c : table) c = (c & 0xFF00FF00u) | (c >> 16 & 0xFFu) | (c & 0xFFu) << 16;
    return table;
}

}  // namespace

WebPlatform::WebPlatform() {
    runningPlatform = this;
    host::requestRoom();
}

WebPlatform::~WebPlatform() {
    if (runningPlatform == this) runningPlatform = nullptr;
}

WebPlatform* WebPlatform::running() { return runningPlatform; }

double WebPlatform::now() { return emscripten_get_now() / 1000.0; }

// The browser's local time through its Date, which costs the page far less
// than the C library's time zone code.
// clang-format off
EM_JS(int, webLocalTimePart, (int part), {
    const now = new Date();
    return [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes()][part];
});
// clang-format on

gfx::CalendarTime WebPlatform::calendarTime() {
    return {.year = webLocalTimePart(0),
            .month = webLocalTimePart(1),
            .day = webLocalTimePart(2),
            .hour = webLocalTimePart(3),
            .minute = webLocalTimePart(4)};
}

void WebPlatform::present(const gfx::Surface& surface) {
    show(surface);
    yieldIfDrawingLong();
}

// Only the tiles that changed are scaled: a blinking prompt costs a few
// cells, a curve drawn anew the tiles it crosses. The frame takes the
// rectangle around them, the canvas one update of the view around them.
void WebPlatform::show(const gfx::Surface& surface) {
    if (hasFrame_) {
        platform::findChangedTiles(shown_, surface, changed_);
    } else {
        changed_.parts[0] = changed_.bounds = gfx::kWholeFrame;
        changed_.count = 1;
    }
    if (changed_.empty()) return;
    // Only the changed tiles are converted and remembered: the rest of
    // both is what the surface shows already.
    const gfx::PixelPairs table(canvasTable(surface.palette));
    for (const gfx::FrameRect& part : changed_) {
        gfx::surfaceToPixels(surface, part, table, rgba_.data(), gfx::kWidth);
        for (int y = part.y; y < part.y + part.h; ++y) {
            const std::size_t at = gfx::Surface::indexOf(part.x, y);
            std::memcpy(shown_.pixels.data() + at, surface.pixels.data() + at,
                        static_cast<std::size_t>(part.w));
        }
    }
    shown_.palette = surface.palette;
    hasFrame_ = true;
    host::putFrame(rgba_.data(), changed_.bounds);
    paintView(changed_.begin(), changed_.end());
}

void WebPlatform::paintView(const gfx::FrameRect* first, const gfx::FrameRect* last) {
    if (!scaler_) return;
    int left = roomWidth_, top = roomHeight_, right = 0, bottom = 0;
    for (; first != last; ++first) {
        const gfx::FrameRect& part = *first;
        const platform::Rect r = scaler_->paint(rgba_.data(), gfx::kWidth, part, view_.data(),
                                                static_cast<std::size_t>(roomWidth_));
        if (r.w <= 0 || r.h <= 0) continue;
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    if (right > left && bottom > top)
        host::putView(view_.data(), roomWidth_, {left, top, right - left, bottom - top});
}

platform::Rect WebPlatform::setRoom(int width, int height) {
    width = std::clamp(width, 0, kLargestRoom);
    height = std::clamp(height, 0, kLargestRoom);
    const platform::View view = platform::viewOf(width, height);
    if (width != roomWidth_ || height != roomHeight_ || !scaler_ || !(scaler_->view() == view)) {
        roomWidth_ = width;
        roomHeight_ = height;
        scaler_.emplace(view);
        view_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                     kOpaqueBlack);
        host::putView(view_.data(), width, {0, 0, width, height});
        if (hasFrame_) paintView(&gfx::kWholeFrame, &gfx::kWholeFrame + 1);
    }
    return view.rect;
}

bool WebPlatform::pointerAreaAt(int x, int y) const {
    if (!sink_ || !scaler_) return false;
    const gfx::PointerAreas* areas = sink_->pointerAreas();
    const auto p = platform::surfacePointOf(scaler_->view().rect, x, y);
    return areas && p && areas->keyAt(p->x, p->y).has_value();
}

const std::string& WebPlatform::stripKeys() {
    stripKeys_ =
        sink_ ? stripText(stripKeysOf(sink_->pointerAreas(), sink_->lineKeys())) : std::string();
    return stripKeys_;
}

const std::string& WebPlatform::pointerAreaList() {
    pointerAreaList_.clear();
    const gfx::PointerAreas* areas = sink_ ? sink_->pointerAreas() : nullptr;
    for (const gfx::PointerArea& a : areas ? areas->all() : std::span<const gfx::PointerArea>{}) {
        const int code = (a.key.extended ? 0x100 : 0) | a.key.code;
        for (const int v : {a.x1, a.y1, a.x2, a.y2}) pointerAreaList_ += std::to_string(v) + " ";
        pointerAreaList_ += std::to_string(code) + "\n";
    }
    return pointerAreaList_;
}

void WebPlatform::showScreenText(const gfx::DrawnTexts* texts, ScreenTextFormat format) {
    texts_ = texts;
    format_ = format;
}

// The document with the scheme's colours after it (C, background, text):
// the background's and that of most texts, for the page's large type.
const std::string& WebPlatform::screenText() {
    screenText_.clear();
    if (!texts_ || !format_ || !sink_) return screenText_;
    screenText_ = format_(*texts_, sink_->pointerAreas());
    std::array<int, 16> uses{};
    for (const gfx::DrawnText& t : texts_->all()) ++uses[static_cast<std::size_t>(t.colour & 15)];
    const auto ink =
        static_cast<std::size_t>(std::max_element(uses.begin(), uses.end()) - uses.begin());
    const std::array<uint32_t, 16> argb = gfx::paletteArgb(shown_.palette);
    const auto hex = [](uint32_t c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xFFFFFFu));
        return std::string(text);
    };
    screenText_ += "C\t" + hex(argb[0]) + "\t" + hex(argb[ink]) + "\n";
    return screenText_;
}

// The page hears when the screen's keys have changed, so that its strip
// and its cursor follow the screen, and when its texts or its blinking
// have, so that its text version does.
void WebPlatform::noticeSink(gfx::KeySink& sink) {
    sink_ = &sink;
    const gfx::PointerAreas* areas = sink.pointerAreas();
    const uint32_t generation = areas ? areas->generation() : 0;
    if (texts_ && (texts_->generation() != toldTexts_ || generation != toldTextAreas_ ||
                   sink.blinkingStopped() != toldBlinking_)) {
        toldTexts_ = texts_->generation();
        toldTextAreas_ = generation;
        toldBlinking_ = sink.blinkingStopped();
        host::screenTextChanged();
    }
    gfx::LineKeys line = sink.lineKeys();
    if (generation == toldGeneration_ && line == toldLine_) return;
    toldGeneration_ = generation;
    toldLine_ = std::move(line);
    host::keysChanged();
}

void WebPlatform::yieldIfDrawingLong() {
    if (now() - browserHadControl_ < kLongestRunSeconds) return;
    host::yieldToBrowser();
    browserHadControl_ = now();
}

bool WebPlatform::deliverInput(gfx::KeySink& sink) {
    bool delivered = false;
    host::Input input;
    while (host::nextInput(input)) {
        if (input.isPointer) {
            const auto p = scaler_
                               ? platform::surfacePointOf(scaler_->view().rect, input.x, input.y)
                               : std::nullopt;
            if (p && sink.pointerPressed(p->x, p->y)) delivered = true;
        } else {
            sink.keyPressed(input.key);
            delivered = true;
        }
    }
    return delivered;
}

void WebPlatform::pollKeys(gfx::KeySink& sink) {
    noticeSink(sink);
    deliverInput(sink);
}

void WebPlatform::waitKeys(gfx::KeySink& sink, double seconds) {
    noticeSink(sink);
    if (deliverInput(sink)) return;
    // One suspension: the page resumes the program when the time is up or
    // at once when a key arrives. NaN and negative times wait not at all.
    host::waitForKey(seconds > 0 ? seconds : 0.0);
    browserHadControl_ = now();
    deliverInput(sink);
}

void WebPlatform::keyBufferEmpty(gfx::KeySink& sink, bool willWait) {
    noticeSink(sink);
    if (!host::keyRequested(willWait)) return;
    // The page's test wants the screen as the program has drawn it so far.
    if (const gfx::Surface* drawn = sink.drawnSurface()) show(*drawn);
    host::screenShown();
}

void WebPlatform::tone(int hz, double seconds) { host::tone(hz, seconds); }

void WebPlatform::resultShown(const std::string& json) { host::resultShown(json); }

std::string WebPlatform::learnerName() { return host::learnerName(); }

}  // namespace web

// The browser platform: the surface on the page's canvas, keys from the
// page's keydown events and its on-screen key strip, clicks and taps from
// its pointer events, the browser's monotonic clock and Web Audio tones.
//
// The program runs as one straight line of code; every wait suspends it
// (Asyncify) and hands the page back to the browser until the wait's time
// is up or a key arrives. A long drawing yields now and then as well, so
// that the page shows its progress and stays responsive.
//
// The canvas has one pixel for each device pixel of the room the page
// gives it; the surface sits in it as platform/common/viewport says, drawn
// by the same scaler as the desktop window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/drawn_texts.h"
#include "gfx/frame_rgb.h"
#include "gfx/platform.h"
#include "platform/common/changed_tiles.h"
#include "platform/common/view_scaler.h"
#include "platform/common/viewport.h"

namespace web {

class WebPlatform final : public gfx::Platform {
public:
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // The platform of the running program, for the page's calls (web_exports).
    static WebPlatform* running();

    void present(const gfx::Surface& surface) override;
    void pollKeys(gfx::KeySink& sink) override;
    void waitKeys(gfx::KeySink& sink, double seconds) override;
    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override;
    double now() override;
    gfx::CalendarTime calendarTime() override;
    void tone(int hz, double seconds) override;
    void resultShown(const std::string& json) override;
    std::string learnerName() override;
    // Hands the document to the page, which opens the print dialog on it
    // (web_print.cpp).
    gfx::PrintOutcome printDocument(const gfx::PrintDocument& document) override;

    // The page's room for the screen changed (device pixels); the canvas is
    // painted again at once. Returns where the screen sits now.
    platform::Rect setRoom(int width, int height);
    // Whether the device pixel (x, y) of the canvas lies on a place that
    // types a key (the page shows a hand there).
    bool pointerAreaAt(int x, int y) const;
    // The keys of the page's strip for the screen as it is (key_strip.h).
    const std::string& stripKeys();
    // The screen's pointer areas as text, for the page's test (web_exports).
    const std::string& pointerAreaList();

    // The screen's text version: the machine's collected texts, written out
    // by `format` (screens/screen_text.h) when the page asks.
    using ScreenTextFormat = std::string (*)(const gfx::DrawnTexts&, const gfx::PointerAreas*);
    void showScreenText(const gfx::DrawnTexts* texts, ScreenTextFormat format);
    const std::string& screenText();
    bool blinkingStopped() const { return sink_ && sink_->blinkingStopped(); }

private:
    void show(const gfx::Surface& surface);
    void paintView(const gfx::FrameRect* first, const gfx::FrameRect* last);
    bool deliverInput(gfx::KeySink& sink);
    void noticeSink(gfx::KeySink& sink);
    void yieldIfDrawingLong();

    gfx::Surface shown_;  // what the canvas shows
    bool hasFrame_ = false;
    platform::ChangedTiles changed_;  // what the last frame changed
    std::array<uint32_t, gfx::kWidth * gfx::kHeight> rgba_{};
    int roomWidth_ = 0, roomHeight_ = 0;
    std::optional<platform::ViewScaler> scaler_;
    std::vector<uint32_t> view_;    // the canvas's pixels
    double browserHadControl_ = 0;  // when the program last yielded or waited

    // What the page was last told about the screen's keys.
    gfx::KeySink* sink_ = nullptr;
    uint32_t toldGeneration_ = UINT32_MAX;
    gfx::LineKeys toldLine_;
    std::string stripKeys_;
    std::string pointerAreaList_;

    const gfx::DrawnTexts* texts_ = nullptr;
    ScreenTextFormat format_ = nullptr;
    uint32_t toldTexts_ = UINT32_MAX;
    uint32_t toldTextAreas_ = UINT32_MAX;
    bool toldBlinking_ = false;
    std::string screenText_;
};

}  // namespace web

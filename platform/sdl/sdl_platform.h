// The desktop platform: a window showing the surface, the keyboard, a
// monotonic clock and square-wave tones, all through SDL2.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "gfx/platform.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/display_error.h"

union SDL_Event;

namespace sdl {

class SdlPointer;
class SdlTones;
class SdlWindow;
class WindowPictures;

class SdlPlatform final : public gfx::Platform {
public:
    // Opens the window (throws DisplayError when there is no display) and
    // the sound device (silent when there is none).
    explicit SdlPlatform(const DesktopOptions& options = {});
    ~SdlPlatform() override;

    void present(const gfx::Surface& surface) override;
    void pollKeys(gfx::KeySink& sink) override;
    void waitKeys(gfx::KeySink& sink, double seconds) override;
    double now() override;
    gfx::CalendarTime calendarTime() override;
    void tone(int hz, double seconds) override;
    // Hides the window and lets the queued tones play out.
    void finishTones() override;
    // Kept to be saved beside the next screen picture.
    void resultShown(const std::string& json) override { result_ = json; }
    // As a PDF file beside the screen pictures.
    gfx::PrintOutcome printDocument(const gfx::PrintDocument& document) override;

    bool audible() const;
    const SdlWindow& window() const { return *window_; }

private:
    // Handles one event; true when it handed a key to the sink.
    bool handle(const SDL_Event& event, gfx::KeySink& sink);
    bool drainEvents(gfx::KeySink& sink);
    void afterEvents(const gfx::KeySink& sink);

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlTones> tones_;
    std::unique_ptr<SdlPointer> pointer_;
    std::unique_ptr<WindowPictures> pictures_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool closed_ = false;
    bool needsRedraw_ = false;
    std::string result_;  // what the screen shows as a finished result
};

}  // namespace sdl

/*
 * Joins window, tones, pointer and pictures into one platform and turns SDL events into key
 * presses for the sink. pollKeys and waitKeys drain the event queue through handle, which delivers
 * keys and records a close or a needed redraw in flags, and then run afterEvents, where those
 * flags take effect. Closing the window therefore reaches the program as a gfx::ProgramEnd thrown
 * from a poll or wait, not while the event is being handled.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "platform/common/text_keys.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_pointer.h"
#include "platform/sdl/sdl_tones.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_pictures.h"

namespace sdl {

SdlPlatform::SdlPlatform(const DesktopOptions& options) {
    // Ctrl+C in the terminal arrives as a quit event and ends the program
    // at its next wait, like closing the window.
    window_ = std::make_unique<SdlWindow>(options.scale, options.fullScreen);
    tones_ = std::make_unique<SdlTones>();
    // Creating system cursors needs SDL's video part, which the window's constructor has started.
    pointer_ = std::make_unique<SdlPointer>();
    pictures_ = std::make_unique<WindowPictures>(options, UserPlaces::ofThisProcess());
}

// The cursors are freed while the window still keeps SDL's video part running, and SDL_Quit
// follows the tones and the window, whose destructors still call SDL.
SdlPlatform::~SdlPlatform() {
    pointer_.reset();
    tones_.reset();
    window_.reset();
    SDL_Quit();
}

gfx::PrintOutcome SdlPlatform::printDocument(const gfx::PrintDocument& document) {
    return pictures_->saveDocument(*window_, now(), document);
}

bool SdlPlatform::audible() const { return tones_->audible(); }

gfx::CalendarTime SdlPlatform::calendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return gfx::Platform::calendarTime();
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min};
}

double SdlPlatform::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlPlatform::present(const gfx::Surface& surface) {
    // After a close, drawing stops at once, though the program runs on to its next poll or wait.
    if (closed_) return;
    // Long drawings present often but poll rarely; pumping here keeps the
    // window responsive to the window manager meanwhile. The events stay
    // queued for the next poll.
    SDL_PumpEvents();
    window_->show(surface);
    pictures_->expire(*window_, now());
}

bool SdlPlatform::handle(const SDL_Event& event, gfx::KeySink& sink) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; return false;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN: return pointer_->handle(event, *window_, sink);
        case SDL_WINDOWEVENT:
            // The pointer needs window events as well: it forgets its position when the mouse
            // leaves.
            pointer_->handle(event, *window_, sink);
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: needsRedraw_ = true; break;
                default: break;
            }
            return false;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const Uint16 modifiers = event.key.keysym.mod;
            if (isFullScreenToggle(key, modifiers)) {
                // A held key keeps sending key-down events. The repeats are swallowed too, so the
                // mode flips once per press and no RETURN reaches the program.
                if (!event.key.repeat) window_->toggleFullScreen();
                return false;
            }
            if (isFitToggle(key, modifiers)) {
                if (!event.key.repeat) {
                    window_->toggleFit();
                    pictures_->announce(*window_,
                                        window_->fit() == platform::Fit::Fill
                                            ? "Bild: füllend"
                                            : "Bild: scharf, ganzzahlig",
                                        now());
                }
                return false;
            }
            if (isPictureKey(key, modifiers)) {
                if (!event.key.repeat) pictures_->take(*window_, now(), result_);
                return false;
            }
            const auto press = keyOfKeyDown(key, modifiers);
            if (!press) return false;
            sink.keyPressed(*press);
            return true;
        }
        case SDL_TEXTINPUT: {
            const auto presses = platform::keysOfText(event.text.text);
            for (const gfx::KeyPress& press : presses) sink.keyPressed(press);
            return !presses.empty();
        }
        default: return false;
    }
}

// In the loop handle stands left of the ||, so events behind the first delivered key are still
// handled instead of being skipped by short-circuiting.
bool SdlPlatform::drainEvents(gfx::KeySink& sink) {
    bool delivered = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) delivered = handle(event, sink) || delivered;
    return delivered;
}

void SdlPlatform::afterEvents(const gfx::KeySink& sink) {
    // closed_ is not reset after the throw, so a later poll or wait throws again.
    if (closed_) {
        window_->hide();
        throw gfx::ProgramEnd{};
    }
    // However many expose or resize events one drain brought, they cost a single redraw.
    if (needsRedraw_) {
        needsRedraw_ = false;
        window_->redraw();
    }
    pointer_->follow(*window_, sink);
    pictures_->expire(*window_, now());
}

void SdlPlatform::pollKeys(gfx::KeySink& sink) {
    drainEvents(sink);
    afterEvents(sink);
}

void SdlPlatform::waitKeys(gfx::KeySink& sink, double seconds) {
    const double until = now() + (seconds > 0 ? seconds : 0.0);  // also for NaN
    bool delivered = drainEvents(sink);
    // A timeout leads back to afterEvents, which takes out a notice that has run out; the wait
    // then goes on until a key arrives, the window closes or `until` is reached.
    while (!delivered && !closed_) {
        afterEvents(sink);
        // Wake up in time to take a notice out of the title.
        const double left = std::min(until, pictures_->noticeEnds()) - now();
        if (left <= 0) break;
        // Rounding up keeps a short remainder from becoming a timeout of 0 and a busy loop: 0.4 ms
        // waits 1 ms. A wait too long for an int is cut to INT_MAX and continued by the loop.
        const int ms = static_cast<int>(std::clamp(std::ceil(left * 1000), 1.0, double(INT_MAX)));
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, ms)) continue;
        delivered = handle(event, sink);
        delivered = drainEvents(sink) || delivered;
    }
    // The loop can end right after handling events, so a close or redraw they asked for takes
    // effect here.
    afterEvents(sink);
}

void SdlPlatform::tone(int hz, double seconds) { tones_->queue(hz, seconds); }

void SdlPlatform::finishTones() {
    // finish() blocks without handling events, so the window goes first rather than standing there
    // unresponsive.
    window_->hide();
    tones_->finish();
}

}  // namespace sdl

// The desktop window: the 640 x 480 surface in the middle of the window,
// as large as platform/common/viewport allows (or by whole numbers only),
// black bars around it, full screen on request.
//
// Frames go to the window's own pixel buffer, and only the part that
// changed since the last frame is converted, scaled and sent to the
// display: a blinking prompt costs a few cells, not a whole frame.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gfx/frame_rgb.h"
#include "gfx/surface.h"
#include "platform/common/view_scaler.h"
#include "platform/common/viewport.h"
#include "platform/sdl/display_error.h"

namespace sdl {

class SdlWindow {
public:
    // `scale` 0 opens the largest window that fits the desktop and fills it;
    // `scale` N opens N times the surface and keeps to whole numbers; a
    // window that would not fit the desktop is cut down to the largest
    // whole-number one that does, with a line on stderr. Throws
    // DisplayError.
    explicit SdlWindow(int scale = 0, bool fullScreen = false);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows the surface through its palette.
    void show(const gfx::Surface& surface);
    // Draws the whole frame again (the window was uncovered or resized).
    void redraw();
    void toggleFullScreen();
    // Switches between filling the window and whole-number scales only.
    void toggleFit();
    platform::Fit fit() const { return fit_; }
    // The surface pixel under a point of the window (window units, as mouse
    // events give them), none on the bars.
    std::optional<platform::Point> surfacePointAt(int x, int y) const;
    void hide();
    void setTitle(const std::string& title);

    // The frame the window shows now, or null before the first.
    const gfx::Surface* shownFrame() const { return hasFrame_ ? &shown_ : nullptr; }

    SDL_Window* window() const { return window_; }

private:
    void release();
    void setFullScreen(bool full);
    // The window's pixel buffer, fetched again when the window changed.
    SDL_Surface* target(bool& fresh);
    // Converts `area` of the surface into the frame in the window's format.
    void convert(const gfx::Surface& surface, gfx::FrameRect area);
    // Scales `area` of the frame into the window's buffer; returns the part
    // of the buffer it painted.
    SDL_Rect paint(SDL_Surface* buffer, gfx::FrameRect area);
    const platform::ViewScaler& scalerFor(int width, int height);

    platform::Fit fit_;
    std::optional<platform::ViewScaler> scaler_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;  // 640 x 480 in the window's pixel format
    SDL_Surface* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    gfx::Surface shown_;
    bool hasFrame_ = false;
    std::array<uint32_t, 16> table_{};
    gfx::Palette tablePalette_;
    bool tableValid_ = false;
};

}  // namespace sdl

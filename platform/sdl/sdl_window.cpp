#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "gfx/frame_rgb.h"
#include "platform/common/app_icon.h"
#include "platform/common/translation.h"
#include "platform/common/view_scaler.h"
#include "platform/common/viewport.h"
#include "platform/sdl/window_pictures.h"

namespace sdl {

namespace {

std::string envOr(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

bool exists(const char* path) { return access(path, F_OK) == 0; }

// SDL falls back to drivers that draw into memory when there is no display,
// which would leave the program running unseen. Unless SDL_VIDEODRIVER asks
// for one, only the drivers of a real display are tried.
std::vector<std::string> displayDrivers() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return {chosen};
    std::vector<std::string> drivers;
    if (const char* x = std::getenv("DISPLAY"); x && *x) drivers.emplace_back("x11");
    if (const char* w = std::getenv("WAYLAND_DISPLAY"); w && *w) drivers.emplace_back("wayland");
    if (exists("/dev/dri")) drivers.emplace_back("KMSDRM");
    return drivers;
}

void openVideo() {
    const std::vector<std::string> drivers = displayDrivers();
    if (drivers.empty())
        throw DisplayError(_("cannot open a window: no display (DISPLAY is not set)"));
    std::string causes;
    for (const std::string& driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return;
        // The friendly line names the display, SDL's own text says why.
        const std::string reason = SDL_GetError();
        std::string cause = reason;
        if (driver == "x11")
            cause = platform::filled(_("cannot reach X display %s"),
                                     {envOr("DISPLAY", _("(not set)"))});
        if (driver == "wayland")
            cause = platform::filled(_("cannot reach Wayland display %s"),
                                     {envOr("WAYLAND_DISPLAY", _("(not set)"))});
        if (cause != reason && !reason.empty()) cause += " (" + reason + ")";
        causes += (causes.empty() ? "" : "; ") + cause;
    }
    throw DisplayError(platform::filled(_("cannot open a window: %s"), {causes}));
}

// The size of the window that opens: the largest the rule allows on the
// usable desktop, or `scale` times the surface where that fits. A scale
// whose window would not fit is cut down to the largest whole-number
// window that does, and a line on stderr says so.
platform::Size initialSize(int scale) {
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    // Leave room for the title bar and the frame of the window manager.
    const int roomWidth = usable.w - 16, roomHeight = usable.h - 48;
    if (scale < 1)
        return known ? platform::windowSizeFor(roomWidth, roomHeight)
                     : platform::Size{gfx::kWidth, gfx::kHeight};
    const platform::Size asked{gfx::kWidth * scale, gfx::kHeight * scale};
    if (!known || (asked.w <= roomWidth && asked.h <= roomHeight)) return asked;
    const platform::Size fits =
        platform::windowSizeFor(roomWidth, roomHeight, platform::Fit::WholeNumber);
    std::fprintf(stderr,
                 _("digitrans: --scale %d would not fit the desktop (%d x %d); the window opens "
                   "at %d x %d\n"),
                 scale, usable.w, usable.h, fits.w, fits.h);
    return fits;
}

// The window's icon, the one the desktop files are drawn from too.
void setIcon(SDL_Window* window) {
    constexpr int kSize = 32;
    std::vector<uint32_t> pixels = platform::appIcon(kSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32,
                                                           kSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

SdlWindow::SdlWindow(int scale, bool fullScreen)
    : fit_(scale >= 1 ? platform::Fit::WholeNumber : platform::Fit::Fill) {
    // A window among others leaves the desktop's compositor and screen saver
    // alone; full screen keeps the screen on, like a presentation.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    openVideo();
    // X11 has a shared-memory pixel buffer of its own that takes partial
    // updates cheaply; the emulation through a renderer would send whole
    // frames, which costs much on machines that render in software.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const platform::Size size = initialSize(scale);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                               size.h, SDL_WINDOW_RESIZABLE);
    bool fresh = false;
    SDL_Surface* buffer = window_ ? target(fresh) : nullptr;
    if (buffer) {
        // The frame has the window's format, so that scaling it is a plain
        // copy; other depths get converted by SDL on the way.
        const Uint32 format = buffer->format->BytesPerPixel == 4 ? buffer->format->format
                                                                 : Uint32{SDL_PIXELFORMAT_RGB888};
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, gfx::kWidth, gfx::kHeight, 32, format);
        if (frame_) SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    if (!frame_) {
        const std::string cause = SDL_GetError();
        release();
        throw DisplayError(platform::filled(_("cannot open a window: %s"), {cause}));
    }
    SDL_SetWindowMinimumSize(window_, gfx::kWidth, gfx::kHeight);
    setIcon(window_);
    SDL_StartTextInput();
    if (fullScreen) setFullScreen(true);
}

SdlWindow::~SdlWindow() { release(); }

void SdlWindow::release() {
    if (frame_) SDL_FreeSurface(frame_);
    if (window_) SDL_DestroyWindow(window_);
    frame_ = nullptr;
    window_ = nullptr;
    target_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Surface* SdlWindow::target(bool& fresh) {
    // SDL hands out a new buffer after the window changed size; its pixels
    // are undefined then, so the whole frame has to go out again.
    SDL_Surface* buffer = SDL_GetWindowSurface(window_);
    fresh = buffer != target_ || !buffer || buffer->w != targetWidth_ || buffer->h != targetHeight_;
    target_ = buffer;
    targetWidth_ = buffer ? buffer->w : 0;
    targetHeight_ = buffer ? buffer->h : 0;
    return buffer;
}

void SdlWindow::convert(const gfx::Surface& surface, gfx::FrameRect area) {
    if (!tableValid_ || surface.palette.reg != tablePalette_.reg) {
        for (std::size_t i = 0; i < table_.size(); ++i) {
            const uint32_t rgb = surface.palette.rgbOfIndex(static_cast<int>(i));
            table_[i] = SDL_MapRGB(frame_->format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb));
        }
        tablePalette_ = surface.palette;
        tableValid_ = true;
    }
    gfx::surfaceToPixels(surface, area, table_, static_cast<uint32_t*>(frame_->pixels),
                         std::size_t(frame_->pitch) / 4);
}

const platform::ViewScaler& SdlWindow::scalerFor(int width, int height) {
    const platform::View view = platform::viewOf(width, height, fit_);
    if (!scaler_ || !(scaler_->view() == view)) scaler_.emplace(view);
    return *scaler_;
}

SDL_Rect SdlWindow::paint(SDL_Surface* buffer, gfx::FrameRect area) {
    const platform::ViewScaler& scaler = scalerFor(buffer->w, buffer->h);
    const platform::Rect view = scaler.view().rect;
    if (buffer->format->format != frame_->format->format) {
        // Another depth: SDL converts, and scales with its own filter.
        SDL_Rect to{view.x, view.y, view.w, view.h};
        SDL_BlitScaled(frame_, nullptr, buffer, &to);
        return to;
    }
    const bool lock = SDL_MUSTLOCK(buffer);
    if (lock && SDL_LockSurface(buffer) != 0) return {};
    const platform::Rect painted =
        scaler.paint(static_cast<const uint32_t*>(frame_->pixels), std::size_t(frame_->pitch) / 4,
                     area, static_cast<uint32_t*>(buffer->pixels), std::size_t(buffer->pitch) / 4);
    if (lock) SDL_UnlockSurface(buffer);
    return {painted.x, painted.y, painted.w, painted.h};
}

std::optional<platform::Point> SdlWindow::surfacePointAt(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    int pixelsW = w, pixelsH = h;
    if (target_) {
        pixelsW = target_->w;
        pixelsH = target_->h;
    }
    // Mouse positions are in window units, the buffer in pixels; they differ
    // on screens that scale windows.
    const long long px = w > 0 ? static_cast<long long>(x) * pixelsW / w : x;
    const long long py = h > 0 ? static_cast<long long>(y) * pixelsH / h : y;
    return platform::surfacePointOf(platform::viewOf(pixelsW, pixelsH, fit_).rect,
                                    static_cast<int>(px), static_cast<int>(py));
}

void SdlWindow::toggleFit() {
    fit_ = fit_ == platform::Fit::Fill ? platform::Fit::WholeNumber : platform::Fit::Fill;
    redraw();
}

void SdlWindow::show(const gfx::Surface& surface) {
    bool fresh = false;
    SDL_Surface* buffer = target(fresh);
    if (!buffer) return;
    std::optional<gfx::FrameRect> area = gfx::kWholeFrame;
    if (hasFrame_) area = gfx::changedArea(shown_, surface);
    if (area) {
        convert(surface, *area);
        shown_ = surface;
        hasFrame_ = true;
    }
    if (fresh) {
        redraw();
    } else if (area) {
        const SDL_Rect painted = paint(buffer, *area);
        SDL_UpdateWindowSurfaceRects(window_, &painted, 1);
    }
}

void SdlWindow::redraw() {
    bool fresh = false;
    SDL_Surface* buffer = target(fresh);
    if (!buffer) return;
    SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, 0, 0, 0));
    if (!hasFrame_) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    paint(buffer, gfx::kWholeFrame);
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::toggleFullScreen() {
    setFullScreen(!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void SdlWindow::setFullScreen(bool full) {
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
    if (full) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    redraw();
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::hide() { SDL_HideWindow(window_); }

}  // namespace sdl

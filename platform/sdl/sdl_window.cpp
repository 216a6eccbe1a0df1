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
        throw DisplayError("cannot open a window: no display (DISPLAY is not set)");
    std::string causes;
    for (const std::string& driver : drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return;
        // The friendly line names the display, SDL's own text says why.
        const std::string reason = SDL_GetError();
        std::string cause = reason;
        if (driver == "x11") cause = "cannot reach X display " + envOr("DISPLAY", "(not set)");
        if (driver == "wayland")
            cause = "cannot reach Wayland display " + envOr("WAYLAND_DISPLAY", "(not set)");
        if (cause != reason && !reason.empty()) cause += " (" + reason + ")";
        causes += (causes.empty() ? "" : "; ") + cause;
    }
    throw DisplayError("cannot open a window: " + causes);
}

struct Fit {
    int scale = 1;
    SDL_Rect usable{};
};

// The largest whole-number scale whose window fits the desktop, or nothing
// when the desktop does not say how large it is.
std::optional<Fit> fittingScale() {
    Fit fit;
    if (SDL_GetDisplayUsableBounds(0, &fit.usable) != 0) return std::nullopt;
    // Leave room for the title bar and the frame of the window manager.
    fit.scale = std::max(
        std::min((fit.usable.w - 16) / gfx::kWidth, (fit.usable.h - 48) / gfx::kHeight), 1);
    return fit;
}

// The scale the window opens with: the one asked for (0: the largest that
// fits), but never a window larger than the desktop can show.
int openingScale(int asked) {
    const std::optional<Fit> fit = fittingScale();
    if (!fit) return asked < 1 ? 1 : asked;
    if (asked < 1) return fit->scale;
    if (asked > fit->scale)
        std::fprintf(stderr,
                     "digitrans: --scale %d would not fit the desktop (%d x %d); the window "
                     "opens %d times enlarged\n",
                     asked, fit->usable.w, fit->usable.h, fit->scale);
    return std::min(asked, fit->scale);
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

template <int Scale>
void widenRowBy(const uint32_t* in, int count, uint32_t* out) {
    for (int x = 0; x < count; ++x)
        for (int k = 0; k < Scale; ++k) out[x * Scale + k] = in[x];
}

// One row of pixels, each repeated `scale` times. The usual scales get a
// loop of their own that the compiler can unroll.
void widenRow(const uint32_t* in, int count, uint32_t* out, int scale) {
    switch (scale) {
        case 1: std::memcpy(out, in, std::size_t(count) * 4); return;
        case 2: widenRowBy<2>(in, count, out); return;
        case 3: widenRowBy<3>(in, count, out); return;
        case 4: widenRowBy<4>(in, count, out); return;
        default:
            for (int x = 0; x < count; ++x)
                for (int k = 0; k < scale; ++k) *out++ = in[x];
    }
}

// Copies `area` of a 32-bit frame into a buffer of the same format, each
// pixel as a `scale` x `scale` block, the area's corner going to (x0, y0).
// Much cheaper than a general scaled blit for the whole numbers we scale by.
void scaleCopy(const SDL_Surface* from, gfx::FrameRect area, SDL_Surface* to, int x0, int y0,
               int scale) {
    const bool lock = SDL_MUSTLOCK(to);
    if (lock && SDL_LockSurface(to) != 0) return;
    const std::size_t rowBytes = std::size_t(area.w) * std::size_t(scale) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* in =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) +
                                              std::ptrdiff_t(y) * from->pitch) +
            area.x;
        auto* first = static_cast<uint8_t*>(to->pixels) +
                      std::ptrdiff_t(y0 + (y - area.y) * scale) * to->pitch +
                      std::ptrdiff_t(x0) * 4;
        widenRow(in, area.w, reinterpret_cast<uint32_t*>(first), scale);
        for (int k = 1; k < scale; ++k)
            std::memcpy(first + std::ptrdiff_t(k) * to->pitch, first, rowBytes);
    }
    if (lock) SDL_UnlockSurface(to);
}

}  // namespace

SdlWindow::SdlWindow(int scale, bool fullScreen) {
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

    scale = openingScale(scale);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               gfx::kWidth * scale, gfx::kHeight * scale, SDL_WINDOW_RESIZABLE);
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
        throw DisplayError("cannot open a window: " + cause);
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

SDL_Rect SdlWindow::paint(SDL_Surface* buffer, gfx::FrameRect area) {
    const platform::Rect view = platform::viewport(buffer->w, buffer->h);
    const int scale = view.w / gfx::kWidth;
    // Shrunk views are drawn whole: their pixels do not map one to many.
    if (scale < 1 || view.w != gfx::kWidth * scale) area = gfx::kWholeFrame;
    SDL_Rect from{area.x, area.y, area.w, area.h};
    SDL_Rect to = area == gfx::kWholeFrame
                      ? SDL_Rect{view.x, view.y, view.w, view.h}
                      : SDL_Rect{view.x + area.x * scale, view.y + area.y * scale, area.w * scale,
                                 area.h * scale};
    const SDL_Rect painted = to;
    if (scale >= 1 && buffer->format->format == frame_->format->format) {
        scaleCopy(frame_, area, buffer, to.x, to.y, scale);
    } else {
        SDL_BlitScaled(frame_, &from, buffer, &to);
    }
    return painted;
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

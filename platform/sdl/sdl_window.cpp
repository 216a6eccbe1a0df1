#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "gfx/frame_rgb.h"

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
        std::string cause = SDL_GetError();
        if (driver == "x11") cause = "cannot reach X display " + envOr("DISPLAY", "(not set)");
        if (driver == "wayland")
            cause = "cannot reach Wayland display " + envOr("WAYLAND_DISPLAY", "(not set)");
        causes += (causes.empty() ? "" : "; ") + cause;
    }
    throw DisplayError("cannot open a window: " + causes);
}

// The largest whole-number scale whose window fits the desktop.
int initialScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    // Leave room for the title bar and the frame of the window manager.
    const int scale = std::min((usable.w - 16) / gfx::kWidth, (usable.h - 48) / gfx::kHeight);
    return std::max(scale, 1);
}

}  // namespace

SdlWindow::SdlWindow() {
    openVideo();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    const int scale = initialScale();
    window_ = SDL_CreateWindow("digitrans", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               gfx::kWidth * scale, gfx::kHeight * scale, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, gfx::kWidth, gfx::kHeight);
    }
    if (!texture_) {
        const std::string cause = SDL_GetError();
        release();
        throw DisplayError("cannot open a window: " + cause);
    }
    SDL_SetWindowMinimumSize(window_, gfx::kWidth, gfx::kHeight);
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() { release(); }

void SdlWindow::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Rect SdlWindow::viewport(int windowWidth, int windowHeight) {
    const int scale = std::min(windowWidth / gfx::kWidth, windowHeight / gfx::kHeight);
    int w = gfx::kWidth * scale, h = gfx::kHeight * scale;
    if (scale < 1) {
        // Smaller than the surface (a tiny full screen): shrink, keeping the shape.
        w = std::min(windowWidth, windowHeight * gfx::kWidth / gfx::kHeight);
        h = w * gfx::kHeight / gfx::kWidth;
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void SdlWindow::show(const gfx::Surface& surface) {
    if (hasFrame_ && surface.palette.reg == shown_.palette.reg &&
        std::memcmp(surface.pixels.data(), shown_.pixels.data(), surface.pixels.size()) == 0)
        return;
    shown_ = surface;
    hasFrame_ = true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    gfx::surfaceToArgb(surface, static_cast<uint32_t*>(pixels), std::size_t(pitch) / 4);
    SDL_UnlockTexture(texture_);
    redraw();
}

void SdlWindow::redraw() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect target = viewport(w, h);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (hasFrame_) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    redraw();
}

void SdlWindow::hide() { SDL_HideWindow(window_); }

}  // namespace sdl

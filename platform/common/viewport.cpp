/*
 * Fits the surface into a window and maps window pixels back to it. viewOf weighs the largest size
 * of the surface's shape against the largest whole multiple and centres the one it picks.
 * windowSizeFor reuses that choice for a desktop, and surfacePointOf goes the other way, from a
 * window pixel to the surface.
 */
#include "platform/common/viewport.h"

#include <algorithm>
#include <ostream>

#include "gfx/surface.h"

namespace platform {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.w << " x " << r.h << " at " << r.x << "," << r.y;
}

std::ostream& operator<<(std::ostream& out, Filter f) {
    switch (f) {
        case Filter::Nearest: return out << "nearest";
        case Filter::SharpFill: return out << "sharp fill";
        case Filter::Smooth: return out << "smooth";
    }
    return out << "filter " << static_cast<int>(f);
}

std::ostream& operator<<(std::ostream& out, const View& v) {
    return out << v.rect << ", " << v.filter << " " << v.scale;
}

namespace {

// The largest size of the surface's shape that fits the window.
Size largestFit(int windowWidth, int windowHeight) {
    // In 1000 x 600 the height limits: 600 * 640 / 480 = 800, so the result is 800 x 600.
    const int w = std::min(windowWidth, windowHeight * gfx::kWidth / gfx::kHeight);
    return {w, w * gfx::kHeight / gfx::kWidth};
}

View centred(int windowWidth, int windowHeight, Size size, int scale, Filter filter) {
    return {
        {(windowWidth - size.w) / 2, (windowHeight - size.h) / 2, size.w, size.h}, scale, filter};
}

}  // namespace

View viewOf(int windowWidth, int windowHeight, Fit fit) {
    // A negative size counts as zero and ends as an empty Smooth view.
    windowWidth = std::max(windowWidth, 0);
    windowHeight = std::max(windowHeight, 0);
    const Size largest = largestFit(windowWidth, windowHeight);
    const int scale = std::min(windowWidth / gfx::kWidth, windowHeight / gfx::kHeight);
    if (scale < 1) return centred(windowWidth, windowHeight, largest, 1, Filter::Smooth);
    const Size whole{gfx::kWidth * scale, gfx::kHeight * scale};
    // At 1600 x 1200, 1280 >= 0.75 * 1600 = 1200 keeps scale 2; at 1200 x 900, 640 < 900 fills
    // instead.
    if (fit == Fit::WholeNumber || whole.w >= kWholeNumberShare * largest.w)
        return centred(windowWidth, windowHeight, whole, scale, Filter::Nearest);
    return centred(windowWidth, windowHeight, largest, scale + 1, Filter::SharpFill);
}

Size windowSizeFor(int roomWidth, int roomHeight, Fit fit) {
    const View v = viewOf(roomWidth, roomHeight, fit);
    // A desktop smaller than the surface still gets the surface's size: the
    // window manager may shrink it, and the view follows.
    return {std::max(v.rect.w, gfx::kWidth), std::max(v.rect.h, gfx::kHeight)};
}

std::optional<Point> surfacePointOf(const Rect& view, int x, int y) {
    if (view.w <= 0 || view.h <= 0) return std::nullopt;
    if (x < view.x || y < view.y || x >= view.x + view.w || y >= view.y + view.h)
        return std::nullopt;
    // The product is formed in 64 bits, and x - view.x < view.w keeps the quotient below the
    // surface's width.
    return Point{static_cast<int>(static_cast<long long>(x - view.x) * gfx::kWidth / view.w),
                 static_cast<int>(static_cast<long long>(y - view.y) * gfx::kHeight / view.h)};
}

}  // namespace platform

// Where a window shows the 640 x 480 surface, how large and how it is
// scaled. Pure arithmetic, shared by the backends that draw into a window
// or a canvas of any size, so that the desktop and the browser follow one
// rule.
#pragma once

#include <iosfwd>
#include <optional>

namespace platform {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& r);  // "w x h at x,y"

// How the pixels of the surface become the pixels of the view.
enum class Filter {
    // Every surface pixel a block of scale x scale device pixels.
    Nearest,
    // Enlarged by `scale` (the next whole number above the view's size) with
    // nearest neighbour, then reduced to the view's size by averaging: every
    // surface pixel keeps its shape within one device pixel at its edges,
    // and no row or column is ever left out.
    SharpFill,
    // Averaged down to a view smaller than the surface.
    Smooth,
};
std::ostream& operator<<(std::ostream& out, Filter f);

// What the view should aim for: the largest size that still looks sharp,
// or strictly whole multiples of the surface.
enum class Fit { Fill, WholeNumber };

struct View {
    Rect rect;
    int scale = 1;  // Nearest: the scale; SharpFill: the enlargement before averaging
    Filter filter = Filter::Nearest;

    bool operator==(const View&) const = default;
};
std::ostream& operator<<(std::ostream& out, const View& v);

// A whole-number scale is kept while it gives at least this share of the
// largest size that fits (in width); below it the view fills the room.
inline constexpr double kWholeNumberShare = 0.75;

// The view of the surface in a window of the given size in device pixels,
// centred. Fill: the largest whole-number scale that fits, unless it leaves
// less than kWholeNumberShare of the largest size that fits; then that
// largest size, SharpFill. WholeNumber: always the largest whole-number
// scale. Below 640 x 480 both shrink the surface to fit, Smooth.
View viewOf(int windowWidth, int windowHeight, Fit fit = Fit::Fill);

// The size of the largest window that shows the surface by the rule on a
// desktop with the given room.
struct Size {
    int w = 0, h = 0;
};
Size windowSizeFor(int roomWidth, int roomHeight, Fit fit = Fit::Fill);

// The surface pixel under the window pixel (x, y), none outside the view.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};
std::optional<Point> surfacePointOf(const Rect& view, int x, int y);

}  // namespace platform

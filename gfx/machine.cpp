// Surface, drawing state and pixel primitives of the machine.
#include "gfx/machine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace gfx {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Radii beyond this cannot show a useful arc on a 640 x 480 surface; they
// are ignored instead of costing seconds.
constexpr int kLargestRadius = 100000;

}  // namespace

Machine::Machine(Platform& platform) : platform_(platform) {}

void Machine::openSurface() {
    surface_ = Surface{};
    foreground_ = 15;
    penColour_ = 15;
    penAngle_ = 0;
    lastX_ = kWidth / 2;
    lastY_ = kHeight / 2;
    row_ = col_ = 1;
    areas_.clear();
    present();
}

void Machine::clearScreen() {
    surface_.pixels.fill(0);
    row_ = col_ = 1;
    areas_.clear();
    if (texts_) texts_->clear();
    record({.op = "clearScreen"});
    if (resultShown_) {
        resultShown_ = false;
        platform_.resultShown({});
    }
    presentIfDue();
}

void Machine::showResult(const std::string& json) {
    resultShown_ = !json.empty();
    record({.op = "result", .text = json});
    platform_.resultShown(json);
}

PrintOutcome Machine::printDocument(const PrintDocument& document) {
    PrintOutcome outcome = platform_.printDocument(document);
    record({.op = "print",
            .text = document.title,
            .pages = static_cast<int>(document.pages.size()),
            .done = outcome.done,
            .detail = outcome.message});
    return outcome;
}

void Machine::setColour(int foreground) { foreground_ = foreground & 15; }

void Machine::setColour(int foreground, int background) {
    foreground_ = foreground & 15;
    surface_.palette.reg[0] = static_cast<uint8_t>(((background % 64) + 64) % 64);
    presentIfDue();
}

void Machine::setPalette(int index, int code) {
    surface_.palette.reg[static_cast<std::size_t>(index & 15)] =
        static_cast<uint8_t>(((code % 64) + 64) % 64);
    presentIfDue();
}

int Machine::point(int x, int y) const { return Surface::inside(x, y) ? surface_.at(x, y) : -1; }

// Pixel i of the line from (x1, y1) lies i steps along the major axis and
// round(i * minor / major), halves up, along the minor one. The walk starts
// at the first step whose major coordinate lies on the surface and stops at
// the last, so a line far outside costs only its visible part, while the
// pixels and the style pattern stay those of the whole line walked from its
// first point. The rounding is computed once, for the first step; from
// there the minor coordinate follows by addition.
void Machine::plainLine(int x1, int y1, int x2, int y2, int colour, uint16_t style) {
    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int64_t start = xMajor ? x1 : y1;
    const int smajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sminor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorEnd = xMajor ? kWidth : kHeight, minorEnd = xMajor ? kHeight : kWidth;

    // Steps whose major coordinate lies on the surface.
    const auto stepOf = [&](int64_t coordinate) { return (coordinate - start) * smajor; };
    const int64_t first = std::max<int64_t>(0, stepOf(smajor > 0 ? 0 : majorEnd - 1));
    const int64_t last = std::min(major, stepOf(smajor > 0 ? majorEnd - 1 : 0));
    if (first > last) return;
    const uint8_t ink = static_cast<uint8_t>(colour & 15);
    uint8_t* const pixels = surface_.pixels.data();

    // From here on the major coordinate is on the surface: it fits an int.
    int along = static_cast<int>(start + first * smajor);
    const int alongEnd = static_cast<int>(start + last * smajor);
    if (minor == 0 && style == 0xFFFF) {  // a horizontal or vertical run
        const int64_t across = xMajor ? y1 : x1;
        if (across < 0 || across >= minorEnd) return;
        const int lo = std::min(along, alongEnd), hi = std::max(along, alongEnd);
        if (xMajor) {
            uint8_t* row = pixels + Surface::indexOf(0, static_cast<int>(across));
            std::fill(row + lo, row + hi + 1, ink);
        } else {
            for (int y = lo; y <= hi; ++y)
                pixels[Surface::indexOf(static_cast<int>(across), y)] = ink;
        }
        return;
    }

    // The minor offset of step i is floor((2 i minor + major) / (2 major)):
    // quotient and remainder for the first step, then per step one addition
    // of 2 minor, which is never more than the divisor.
    const int64_t divisor = 2 * std::max<int64_t>(major, 1), increment = 2 * minor;
    int64_t quotient = 0, remainder = major;  // at step 0
    if (first > 0) {
        // Between far points the numerator needs more than 64 bits.
        const __int128 numerator = 2 * static_cast<__int128>(first) * minor + major;
        quotient = static_cast<int64_t>(numerator / divisor);
        remainder = static_cast<int64_t>(numerator % divisor);
    }
    if (first == 0 && last == major && Surface::inside(x1, y1) && Surface::inside(x2, y2)) {
        // Every step is on the surface: walk the pixel index itself.
        const std::ptrdiff_t majorStep = xMajor ? smajor : smajor * kWidth;
        const std::ptrdiff_t minorStep = xMajor ? sminor * kWidth : sminor;
        const int steps = static_cast<int>(major), divisor32 = static_cast<int>(divisor);
        const int increment32 = static_cast<int>(increment);
        int remainder32 = static_cast<int>(remainder);
        std::ptrdiff_t at = static_cast<std::ptrdiff_t>(Surface::indexOf(x1, y1));
        for (int i = 0; i <= steps; ++i) {
            if (style == 0xFFFF || ((style >> (15 - (i & 15))) & 1) != 0)
                pixels[static_cast<std::size_t>(at)] = ink;
            at += majorStep;
            remainder32 += increment32;
            if (remainder32 >= divisor32) {
                remainder32 -= divisor32;
                at += minorStep;
            }
        }
        return;
    }
    int64_t across = (xMajor ? y1 : x1) + quotient * sminor;
    for (int64_t i = first; i <= last; ++i) {
        if (across >= 0 && across < minorEnd && ((style >> (15 - (i & 15))) & 1) != 0) {
            const int a = static_cast<int>(across);
            pixels[xMajor ? Surface::indexOf(along, a) : Surface::indexOf(a, along)] = ink;
        }
        along += smajor;
        remainder += increment;
        if (remainder >= divisor) {
            remainder -= divisor;
            across += sminor;
        }
    }
}

void Machine::filledBox(int ax, int ay, int bx, int by, int colour) {
    const int left = std::max(std::min(ax, bx), 0);
    const int right = std::min(std::max(ax, bx), kWidth - 1);
    const int top = std::max(std::min(ay, by), 0);
    const int bottom = std::min(std::max(ay, by), kHeight - 1);
    areas_.removeOverlapping(ax, ay, bx, by);
    if (texts_) texts_->erase(ax, ay, bx, by);
    if (left > right) return;  // wholly left or right of the surface
    for (int y = top; y <= bottom; ++y) {
        auto* row = &surface_.pixels[Surface::indexOf(0, y)];
        std::fill(row + left, row + right + 1, static_cast<uint8_t>(colour & 15));
    }
}

void Machine::line(Coord x1, Coord y1, Coord x2, Coord y2, int colour, LineKind kind,
                   uint16_t style) {
    const int ax = x1, ay = y1, bx = x2, by = y2;
    switch (kind) {
        case LineKind::Plain:
            plainLine(ax, ay, bx, by, colour, style);
            if (texts_ && ax == bx) texts_->addSeparator(ax, ay, by);
            break;
        case LineKind::Box:
            plainLine(ax, ay, bx, ay, colour, 0xFFFF);
            plainLine(bx, ay, bx, by, colour, 0xFFFF);
            plainLine(bx, by, ax, by, colour, 0xFFFF);
            plainLine(ax, by, ax, ay, colour, 0xFFFF);
            break;
        case LineKind::FilledBox: filledBox(ax, ay, bx, by, colour); break;
    }
    lastX_ = bx;
    lastY_ = by;
    presentIfDue();
}

void Machine::lineTo(Coord x2, Coord y2, int colour, LineKind kind, uint16_t style) {
    line(lastX_, lastY_, x2, y2, colour, kind, style);
}

void Machine::circle(Coord cx, Coord cy, Coord r, int colour) {
    circle(cx, cy, r, colour, 0.0f, static_cast<float>(kTwoPi));
}

void Machine::circle(Coord cx, Coord cy, Coord r, int colour, float start, float end) {
    lastX_ = cx;
    lastY_ = cy;
    const int radius = r;
    if (radius < 0 || radius > kLargestRadius) return;
    // Wholly off the surface: nothing to plot. A circle that shows has its
    // centre within a radius of the surface, so the pixel sums fit an int.
    const int64_t x0 = cx, y0 = cy;
    if (x0 + radius < 0 || x0 - radius >= kWidth || y0 + radius < 0 || y0 - radius >= kHeight)
        return;
    const double from = std::clamp(static_cast<double>(std::fabs(start)), 0.0, kTwoPi);
    const double to = std::clamp(static_cast<double>(std::fabs(end)), 0.0, kTwoPi);
    const bool full = to - from >= kTwoPi - 1e-6;
    // The angle of a pixel, counter-clockwise on the screen (y grows down).
    const auto onArc = [&](int ox, int oy) {
        if (full) return true;
        double a = std::atan2(-static_cast<double>(oy), static_cast<double>(ox));
        if (a < 0) a += kTwoPi;
        return from <= to ? (a >= from - 1e-9 && a <= to + 1e-9)
                          : (a >= from - 1e-9 || a <= to + 1e-9);
    };
    const auto plotOctants = [&](int ox, int oy) {
        const int pts[8][2] = {{ox, oy},   {oy, ox},   {-oy, ox}, {-ox, oy},
                               {-ox, -oy}, {-oy, -ox}, {oy, -ox}, {ox, -oy}};
        for (const auto& p : pts)
            if (onArc(p[0], p[1])) plot(cx + p[0], cy + p[1], colour);
    };
    // Midpoint circle.
    int x = radius, y = 0, err = 1 - radius;
    while (x >= y) {
        plotOctants(x, y);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    presentIfDue();
}

void Machine::paint(Coord sx, Coord sy, int fill, int border) {
    const int x0 = sx, y0 = sy;
    lastX_ = x0;
    lastY_ = y0;
    if (!Surface::inside(x0, y0)) return;
    const uint8_t borderIndex = static_cast<uint8_t>(border & 15);
    const uint8_t fillIndex = static_cast<uint8_t>(fill & 15);
    if (surface_.at(x0, y0) == borderIndex) return;

    flood_.fill(surface_, x0, y0, fillIndex, borderIndex);
    presentIfDue();
}

void Machine::pset(Coord x, Coord y, int colour) {
    plot(x, y, colour);
    lastX_ = x;
    lastY_ = y;
    presentIfDue();
}

void Machine::psetAll(std::span<const Point> points, int colour) {
    if (points.empty()) return;
    const uint8_t ink = static_cast<uint8_t>(colour & 15);
    uint8_t* const pixels = surface_.pixels.data();
    for (const Point& p : points)
        if (Surface::inside(p.x, p.y)) pixels[Surface::indexOf(p.x, p.y)] = ink;
    lastX_ = points.back().x;
    lastY_ = points.back().y;
    presentIfDue();
}

void Machine::drawText(int y, int x, int colour, int font, int spacing, std::string_view text) {
    if (texts_ && !text.empty()) {
        const int w = kit_.textWidth(font, spacing, text), h = kit_.textHeight(font, text);
        if (w > 0 && h > 0)
            collectText({.x1 = x,
                         .y1 = y,
                         .x2 = x + w - 1,
                         .y2 = y + h - 1,
                         .font = font,
                         .spacing = spacing,
                         .colour = colour & 15,
                         .text = std::string(text)});
    }
    kit_.drawText(surface_, y, x, colour, font, spacing, text);
    if (tracing_) {
        record({.op = "drawText",
                .y = y,
                .x = x,
                .colour = colour & 15,
                .font = font,
                .spacing = spacing,
                .text = std::string(text)});
    }
    presentIfDue();
}

void Machine::present() {
    platform_.present(surface_);
    lastPresent_ = platform_.now();
}

// The frame shown before a wait is complete; what is drawn after it, in
// answer to a key, goes out when it is complete too (at the next wait), not
// half-way at the first check: the 16 ms count from the end of the wait.
void Machine::waitForKeys(double seconds) {
    platform_.waitKeys(*this, seconds);
    lastPresent_ = platform_.now();
}

// Long drawings show their progress: at least every 16 ms a frame goes out.
// The clock is read only every 64 calls, so the primitives stay cheap.
void Machine::presentIfDue() {
    if ((++drawCalls_ & 63) != 0) return;
    if (platform_.now() - lastPresent_ >= 0.016) present();
}

// A text drawn in the colour of what lies under it erases what was there
// (the screens erase so); one that shows replaces what it covers.
void Machine::collectText(DrawnText text) {
    std::array<int, 16> count{};
    for (int y = std::max(text.y1, 0); y <= std::min(text.y2, kHeight - 1); ++y)
        for (int x = std::max(text.x1, 0); x <= std::min(text.x2, kWidth - 1); ++x)
            ++count[surface_.at(x, y)];
    const auto ground =
        static_cast<std::size_t>(std::max_element(count.begin(), count.end()) - count.begin());
    const auto ink = static_cast<std::size_t>(text.colour);
    if (surface_.palette.reg[ink] == surface_.palette.reg[ground]) {
        texts_->erase(text.x1, text.y1, text.x2, text.y2);
        return;
    }
    texts_->add(std::move(text));
}

void Machine::record(TraceRecord r) {
    if (tracing_) trace_.add(std::move(r));
}

}  // namespace gfx

#include "platform/common/view_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr uint32_t kOne = 256;  // a whole weight
constexpr uint32_t kLanes = 0x00FF00FFu;

// (256 - w) parts of p and w parts of q, channel by channel, two channels
// at a time; w = 0 gives p exactly, and so does q = p.
// Inlined whatever the build optimises for, as is spread().
[[gnu::always_inline]] inline uint32_t blend(uint32_t p, uint32_t q, uint32_t w) {
    if (p == q) return p;
    const uint32_t v = kOne - w;
    const uint32_t rb = ((p & kLanes) * v + (q & kLanes) * w + 0x00800080u) >> 8 & kLanes;
    const uint32_t ga = ((p >> 8 & kLanes) * v + (q >> 8 & kLanes) * w + 0x00800080u) & 0xFF00FF00u;
    return rb | ga;
}

// Weighted sums of pixels are kept exact: the channels in two words of two
// 16-bit lanes each, channels 0 and 2 ("even") and channels 1 and 3
// ("odd"), the two words of a sum side by side. Weights that add up to 256
// keep every lane below 65536.
//
// The sums of one surface row for `width` view pixels of `taps` taps each.
template <std::size_t Taps>  // 0: `taps` of them
void sumsAcross(const uint32_t* in, const int* index, const uint32_t* weight, std::size_t taps,
                std::size_t width, uint32_t* out) {
    const std::size_t n = Taps ? Taps : taps;
    for (std::size_t i = 0; i < width; ++i, index += n, weight += n, out += 2) {
        const uint32_t p = in[index[0]];
        bool alike = true;
        for (std::size_t k = 1; k < n; ++k) alike &= in[index[k]] == p;
        if (alike) {  // 256 parts of p
            out[0] = (p & kLanes) << 8;
            out[1] = (p >> 8 & kLanes) << 8;
            continue;
        }
        uint32_t even = 0, odd = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const uint32_t q = in[index[k]];
            even += weight[k] * (q & kLanes);
            odd += weight[k] * (q >> 8 & kLanes);
        }
        out[0] = even;
        out[1] = odd;
    }
}

// The two 16-bit lanes of a word at bits 0 and 32.
[[gnu::always_inline]] inline uint64_t spread(uint32_t lanes) {
    return (lanes & 0xFFFFu) | uint64_t(lanes >> 16) << 32;
}

// One row of the view from the rows of sums it takes, weighted by
// `weight` (in 1/256, adding up to 256) and rounded: channel by channel
// (sum + 2^15) / 2^16 of the whole weighted sum. Where every row has the
// same sums (most of a screen), that is (sum + 2^7) / 2^8 of one of them.
template <std::size_t Taps>  // 0: `taps` of them
void pixelsDown(const uint32_t* const* taken, const uint32_t* weight, std::size_t taps,
                std::size_t width, uint32_t* out) {
    const std::size_t n = Taps ? Taps : taps;
    for (std::size_t i = 0; i < width; ++i) {
        const uint32_t even = taken[0][2 * i], odd = taken[0][2 * i + 1];
        bool alike = true;
        for (std::size_t k = 1; k < n; ++k)
            alike &= taken[k][2 * i] == even && taken[k][2 * i + 1] == odd;
        if (alike) {  // lanes of at most 255 * 256: adding 2^7 carries into no other lane
            out[i] = ((even + 0x00800080u) >> 8 & kLanes) | ((odd + 0x00800080u) & 0xFF00FF00u);
            continue;
        }
        constexpr uint64_t kHalf = 0x0000800000008000u;
        uint64_t e = kHalf, o = kHalf;
        for (std::size_t k = 0; k < n; ++k) {
            e += weight[k] * spread(taken[k][2 * i]);
            o += weight[k] * spread(taken[k][2 * i + 1]);
        }
        out[i] = uint32_t(e >> 16 & 0xFFu) | uint32_t(e >> 48 & 0xFFu) << 16 |
                 uint32_t(o >> 16 & 0xFFu) << 8 | uint32_t(o >> 48 & 0xFFu) << 24;
    }
}

}  // namespace

// A view pixel i covers [i, i + 1) of the view, that is [i * q, (i + 1) * q)
// of the surface with q = surface / view, and takes every surface pixel in
// proportion to how much of it it covers. Enlarging by a whole number with
// nearest neighbour and then averaging down to the view gives exactly
// this, so it serves SharpFill and Smooth alike. Exact integers: the edges
// are i * surface / view in units of 1 / view.
ViewScaler::Axis ViewScaler::axisOf(int surfaceLength, int viewLength) {
    Axis axis;
    if (viewLength <= 0) return axis;
    const long long s = surfaceLength, v = viewLength;
    const auto n = static_cast<std::size_t>(viewLength);
    axis.first.resize(n);
    axis.last.resize(n);
    axis.taps = 2;
    for (std::size_t i = 0; i < n; ++i) {
        axis.first[i] = static_cast<int>(static_cast<long long>(i) * s / v);
        axis.last[i] = static_cast<int>((static_cast<long long>(i + 1) * s - 1) / v);
        axis.taps = std::max(axis.taps, axis.last[i] - axis.first[i] + 1);
    }
    const auto taps = static_cast<std::size_t>(axis.taps);
    axis.index.resize(n * taps);
    axis.weight.resize(n * taps);
    for (std::size_t i = 0; i < n; ++i) {
        const long long begin = static_cast<long long>(i) * s;  // in units of 1 / v
        const int first = axis.first[i], last = axis.last[i];
        int* index = &axis.index[i * taps];
        uint32_t* weight = &axis.weight[i * taps];
        // Rounded shares of the whole; the last one takes the rest, so that
        // a pixel covered by one surface pixel is exactly its colour. Where
        // the rounded shares of many small pieces (a view a fraction of the
        // surface's size) would take more than the whole, the shares are
        // rounded where they add up instead.
        long long given = 0;
        for (int p = first; p < last; ++p) {
            const long long covered = std::min(begin + s, (p + 1) * v) - std::max(begin, p * v);
            given += (covered * kOne + s / 2) / s;
        }
        const bool cumulative = given > kOne;
        given = 0;
        for (int p = first; p < last; ++p) {
            const long long covered = std::min(begin + s, (p + 1) * v) - std::max(begin, p * v);
            const long long upTo = ((p + 1) * v - begin) * kOne;  // 256 x covered up to p
            const long long w =
                cumulative ? (upTo + s / 2) / s - given : (covered * kOne + s / 2) / s;
            index[p - first] = p;
            weight[p - first] = static_cast<uint32_t>(w);
            given += w;
        }
        // The last pixel takes the rest, and the padding repeats it with no weight.
        for (std::size_t k = std::size_t(last - first); k < taps; ++k) {
            index[k] = last;
            weight[k] = k == std::size_t(last - first) ? static_cast<uint32_t>(kOne - given) : 0;
        }
    }
    return axis;
}

void ViewScaler::reach(const Axis& axis, int from, int length, int& first, int& last) {
    // Both ends of the view pixels rise with i, so the pixels that reach
    // [from, from + length) are one run, found by bisection.
    const auto begin = std::lower_bound(axis.last.begin(), axis.last.end(), from);
    first = static_cast<int>(begin - axis.last.begin());
    const auto end = std::lower_bound(axis.first.begin() + first, axis.first.end(), from + length);
    last = static_cast<int>(end - axis.first.begin());
}

ViewScaler::ViewScaler(const View& view) : view_(view) {
    if (view_.filter != Filter::Nearest) {
        columns_ = axisOf(gfx::kWidth, view_.rect.w);
        rows_ = axisOf(gfx::kHeight, view_.rect.h);
        twoTaps_ = columns_.taps == 2 && rows_.taps == 2;
    }
}

Rect ViewScaler::paint(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                       uint32_t* target, std::size_t targetPitch) const {
    if (area.w <= 0 || area.h <= 0 || view_.rect.w <= 0 || view_.rect.h <= 0) return {};
    if (view_.filter == Filter::Nearest)
        return paintNearest(frame, framePitch, area, target, targetPitch);
    if (twoTaps_) return paintTwoTaps(frame, framePitch, area, target, targetPitch);
    return paintAveraged(frame, framePitch, area, target, targetPitch);
}

Rect ViewScaler::paintNearest(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                              uint32_t* target, std::size_t targetPitch) const {
    const int scale = view_.scale;
    const Rect painted{view_.rect.x + area.x * scale, view_.rect.y + area.y * scale, area.w * scale,
                       area.h * scale};
    const std::size_t rowBytes = std::size_t(painted.w) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const uint32_t* in = frame + std::size_t(y) * framePitch + std::size_t(area.x);
        uint32_t* first = target + std::size_t(painted.y + (y - area.y) * scale) * targetPitch +
                          std::size_t(painted.x);
        if (scale == 1) {
            std::memcpy(first, in, rowBytes);
            continue;
        }
        uint32_t* out = first;
        for (int x = 0; x < area.w; ++x)
            for (int k = 0; k < scale; ++k) *out++ = in[x];
        for (int k = 1; k < scale; ++k)
            std::memcpy(first + std::size_t(k) * targetPitch, first, rowBytes);
    }
    return painted;
}

// The weighted sums are taken across once for each surface row the view
// rows need, then down; a view pixel whose surface pixels all look alike is
// their colour without the arithmetic, as the sums would give it.
Rect ViewScaler::paintAveraged(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                               uint32_t* target, std::size_t targetPitch) const {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    reach(columns_, area.x, area.w, x0, x1);
    reach(rows_, area.y, area.h, y0, y1);
    if (x0 >= x1 || y0 >= y1) return {};
    const int firstRow = rows_.first[std::size_t(y0)];
    const int lastRow = rows_.last[std::size_t(y1 - 1)];
    const std::size_t width = std::size_t(x1 - x0);
    across_.resize(std::size_t(lastRow - firstRow + 1) * width * 2);
    const auto tapsX = std::size_t(columns_.taps), tapsY = std::size_t(rows_.taps);
    const int* index = &columns_.index[std::size_t(x0) * tapsX];
    const uint32_t* weight = &columns_.weight[std::size_t(x0) * tapsX];
    // Two or three taps (a view a little smaller than the surface along
    // one axis) are common enough to be worth loops of a known length.
    const auto across = tapsX == 2 ? sumsAcross<2> : tapsX == 3 ? sumsAcross<3> : sumsAcross<0>;
    const auto down = tapsY == 2 ? pixelsDown<2> : tapsY == 3 ? pixelsDown<3> : pixelsDown<0>;
    for (int r = firstRow; r <= lastRow; ++r)
        across(frame + std::size_t(r) * framePitch, index, weight, tapsX, width,
               across_.data() + std::size_t(r - firstRow) * width * 2);
    taken_.resize(tapsY);  // the rows of sums a view row takes
    const uint32_t** taken = taken_.data();
    for (int oy = y0; oy < y1; ++oy) {
        const std::size_t at = std::size_t(oy) * tapsY;
        for (std::size_t k = 0; k < tapsY; ++k)
            taken[k] = across_.data() + std::size_t(rows_.index[at + k] - firstRow) * width * 2;
        down(
            taken, &rows_.weight[at], tapsY, width,
            target + std::size_t(view_.rect.y + oy) * targetPitch + std::size_t(view_.rect.x + x0));
    }
    return {view_.rect.x + x0, view_.rect.y + y0, x1 - x0, y1 - y0};
}

Rect ViewScaler::paintTwoTaps(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                              uint32_t* target, std::size_t targetPitch) const {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    reach(columns_, area.x, area.w, x0, x1);
    reach(rows_, area.y, area.h, y0, y1);
    if (x0 >= x1 || y0 >= y1) return {};
    // The surface rows the view rows [y0, y1) take, blended across once each.
    const int firstRow = rows_.first[std::size_t(y0)];
    const int lastRow = rows_.last[std::size_t(y1 - 1)];
    const std::size_t width = std::size_t(x1 - x0);
    across_.resize(std::size_t(lastRow - firstRow + 1) * width);
    const int* index = &columns_.index[std::size_t(x0) * 2];
    const uint32_t* weight = &columns_.weight[std::size_t(x0) * 2];
    for (int r = firstRow; r <= lastRow; ++r) {
        const uint32_t* in = frame + std::size_t(r) * framePitch;
        uint32_t* out = across_.data() + std::size_t(r - firstRow) * width;
        for (std::size_t i = 0; i < width; ++i)
            out[i] = blend(in[index[2 * i]], in[index[2 * i + 1]], weight[2 * i + 1]);
    }
    for (int oy = y0; oy < y1; ++oy) {
        const std::size_t at = std::size_t(oy) * 2;
        const uint32_t* upper = across_.data() + std::size_t(rows_.index[at] - firstRow) * width;
        const uint32_t* lower =
            across_.data() + std::size_t(rows_.index[at + 1] - firstRow) * width;
        const uint32_t w = rows_.weight[at + 1];
        uint32_t* out =
            target + std::size_t(view_.rect.y + oy) * targetPitch + std::size_t(view_.rect.x + x0);
        if (w == 0 || upper == lower) {
            std::memcpy(out, upper, width * 4);
            continue;
        }
        for (std::size_t i = 0; i < width; ++i) out[i] = blend(upper[i], lower[i], w);
    }
    return {view_.rect.x + x0, view_.rect.y + y0, x1 - x0, y1 - y0};
}

}  // namespace platform

#include "platform/common/view_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int kOne = 256;  // a whole weight

// (256 - w) parts of p and w parts of q, channel by channel, two channels
// at a time; w = 0 gives p exactly.
inline uint32_t blend(uint32_t p, uint32_t q, uint32_t w) {
    const uint32_t v = kOne - w;
    const uint32_t rb =
        ((p & 0x00FF00FFu) * v + (q & 0x00FF00FFu) * w + 0x00800080u) >> 8 & 0x00FF00FFu;
    const uint32_t ga =
        ((p >> 8 & 0x00FF00FFu) * v + (q >> 8 & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
    return rb | ga;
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
    axis.taps.resize(static_cast<std::size_t>(viewLength));
    const long long s = surfaceLength, v = viewLength;
    for (long long i = 0; i < v; ++i) {
        const long long begin = i * s, end = (i + 1) * s;  // in units of 1 / v
        Taps& t = axis.taps[static_cast<std::size_t>(i)];
        t.first = static_cast<int>(begin / v);
        const int last = static_cast<int>((end - 1) / v);
        t.count = last - t.first + 1;
        t.at = axis.weights.size();
        int given = 0;
        for (int p = t.first; p <= last; ++p) {
            const long long covered = std::min(end, (p + 1) * v) - std::max(begin, p * v);
            // Rounded share of the whole; the last one takes the rest, so
            // that a pixel covered by one surface pixel is exactly its colour.
            const int w = p == last ? kOne - given : static_cast<int>((covered * kOne + s / 2) / s);
            axis.weights.push_back(static_cast<uint16_t>(w));
            given += w;
        }
    }
    return axis;
}

void ViewScaler::reach(const Axis& axis, int from, int length, int& first, int& last) {
    const auto& taps = axis.taps;
    const auto begin = std::partition_point(
        taps.begin(), taps.end(), [from](const Taps& t) { return t.first + t.count <= from; });
    const auto end = std::partition_point(
        begin, taps.end(), [to = from + length](const Taps& t) { return t.first < to; });
    first = static_cast<int>(begin - taps.begin());
    last = static_cast<int>(end - taps.begin());
}

ViewScaler::ViewScaler(const View& view) : view_(view) {
    if (view_.filter != Filter::Nearest) {
        columns_ = axisOf(gfx::kWidth, view_.rect.w);
        rows_ = axisOf(gfx::kHeight, view_.rect.h);
        const auto atMostTwo = [](const Axis& a) {
            return std::all_of(a.taps.begin(), a.taps.end(),
                               [](const Taps& t) { return t.count <= 2; });
        };
        twoTaps_ = atMostTwo(columns_) && atMostTwo(rows_);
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

Rect ViewScaler::paintAveraged(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                               uint32_t* target, std::size_t targetPitch) const {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    reach(columns_, area.x, area.w, x0, x1);
    reach(rows_, area.y, area.h, y0, y1);
    for (int oy = y0; oy < y1; ++oy) {
        const Taps& ty = rows_.taps[std::size_t(oy)];
        uint32_t* out =
            target + std::size_t(view_.rect.y + oy) * targetPitch + std::size_t(view_.rect.x);
        for (int ox = x0; ox < x1; ++ox) {
            const Taps& tx = columns_.taps[std::size_t(ox)];
            uint32_t sum[4] = {kOne * kOne / 2, kOne * kOne / 2, kOne * kOne / 2, kOne * kOne / 2};
            for (int j = 0; j < ty.count; ++j) {
                const uint32_t wy = rows_.weights[ty.at + std::size_t(j)];
                const uint32_t* row = frame + std::size_t(ty.first + j) * framePitch;
                for (int i = 0; i < tx.count; ++i) {
                    const uint32_t w = wy * columns_.weights[tx.at + std::size_t(i)];
                    const uint32_t p = row[tx.first + i];
                    for (int c = 0; c < 4; ++c) sum[c] += w * (p >> (8 * c) & 0xFFu);
                }
            }
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c) pixel |= (sum[c] / (kOne * kOne)) << (8 * c);
            out[ox] = pixel;
        }
    }
    return {view_.rect.x + x0, view_.rect.y + y0, x1 - x0, y1 - y0};
}

Rect ViewScaler::paintTwoTaps(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                              uint32_t* target, std::size_t targetPitch) const {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    reach(columns_, area.x, area.w, x0, x1);
    reach(rows_, area.y, area.h, y0, y1);
    if (x0 >= x1 || y0 >= y1) return {};
    const auto second = [](const Axis& axis, const Taps& t) -> uint32_t {
        return t.count > 1 ? axis.weights[t.at + 1] : 0u;
    };
    // The surface rows the view rows [y0, y1) take, blended across once each.
    const int firstRow = rows_.taps[std::size_t(y0)].first;
    const Taps& lastTaps = rows_.taps[std::size_t(y1 - 1)];
    const int lastRow = lastTaps.first + lastTaps.count - 1;
    const std::size_t width = std::size_t(x1 - x0);
    across_.resize(std::size_t(lastRow - firstRow + 1) * width);
    for (int r = firstRow; r <= lastRow; ++r) {
        const uint32_t* in = frame + std::size_t(r) * framePitch;
        uint32_t* out = across_.data() + std::size_t(r - firstRow) * width;
        for (int ox = x0; ox < x1; ++ox) {
            const Taps& t = columns_.taps[std::size_t(ox)];
            out[ox - x0] = blend(in[t.first], in[t.first + t.count - 1], second(columns_, t));
        }
    }
    for (int oy = y0; oy < y1; ++oy) {
        const Taps& t = rows_.taps[std::size_t(oy)];
        const uint32_t* upper = across_.data() + std::size_t(t.first - firstRow) * width;
        const uint32_t* lower = upper + std::size_t(t.count - 1) * width;
        const uint32_t w = second(rows_, t);
        uint32_t* out =
            target + std::size_t(view_.rect.y + oy) * targetPitch + std::size_t(view_.rect.x + x0);
        for (std::size_t i = 0; i < width; ++i) out[i] = blend(upper[i], lower[i], w);
    }
    return {view_.rect.x + x0, view_.rect.y + y0, x1 - x0, y1 - y0};
}

}  // namespace platform

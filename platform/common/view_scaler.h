// Draws frames of the surface into a view (platform/common/viewport) of a
// window's pixel buffer: the same pixels on every backend for the same
// window size.
//
// Frames are 32-bit pixels with 8 bits per channel in any order (the
// channels are averaged one by one), so a backend keeps the pixel format of
// its window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/frame_rgb.h"
#include "platform/common/viewport.h"

namespace platform {

class ViewScaler {
public:
    explicit ViewScaler(const View& view);

    const View& view() const { return view_; }

    // Paints what `area` of the frame changes of the view into `target`,
    // whose pixel (0, 0) is the window's and whose rows are `targetPitch`
    // pixels apart; the frame's rows are `framePitch` pixels apart. Returns
    // the part of the target it painted (empty for an empty area).
    // Never inlined: the browser build makes it for speed and its callers
    // for size.
    [[gnu::noinline]] Rect paint(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                                 uint32_t* target, std::size_t targetPitch) const;

private:
    // Which surface pixels each pixel of the view averages along one axis:
    // view pixel i takes `taps` pixels, `index[i * taps + k]`, with the
    // weights `weight[i * taps + k]` in 1/256 that add up to 256. A pixel
    // that takes fewer repeats its last one with the weight 0, so that
    // every pixel has the same number of taps.
    struct Axis {
        int taps = 0;
        std::vector<int> index;
        std::vector<uint32_t> weight;
        std::vector<int> first, last;  // per view pixel, its first and last surface pixel
    };
    static Axis axisOf(int surfaceLength, int viewLength);
    // The view pixels [first, last) that a run of surface pixels reaches.
    static void reach(const Axis& axis, int from, int length, int& first, int& last);

    Rect paintNearest(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                      uint32_t* target, std::size_t targetPitch) const;
    // Every view pixel the weighted sum of its surface pixels, rounded once.
    Rect paintAveraged(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                       uint32_t* target, std::size_t targetPitch) const;
    // Where no view pixel takes more than two surface pixels along either
    // axis (every enlargement): rows blended across and rounded, then down.
    Rect paintTwoTaps(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                      uint32_t* target, std::size_t targetPitch) const;

    View view_;
    Axis columns_, rows_;
    bool twoTaps_ = false;
    mutable std::vector<uint32_t> across_;        // surface rows taken across, reused
    mutable std::vector<const uint32_t*> taken_;  // the rows of sums of a view row, reused
};

}  // namespace platform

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
    Rect paint(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area, uint32_t* target,
               std::size_t targetPitch) const;

private:
    // Which surface pixels one pixel of the view averages along one axis,
    // with weights in 1/256 that add up to 256.
    struct Taps {
        int first = 0;       // the first surface pixel
        int count = 0;       // how many follow it
        std::size_t at = 0;  // where its weights start in `weights`
    };
    struct Axis {
        std::vector<Taps> taps;  // one per pixel of the view
        std::vector<uint16_t> weights;
    };
    static Axis axisOf(int surfaceLength, int viewLength);
    // The view pixels [first, last) that a run of surface pixels reaches.
    static void reach(const Axis& axis, int from, int length, int& first, int& last);

    Rect paintNearest(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                      uint32_t* target, std::size_t targetPitch) const;
    Rect paintAveraged(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                       uint32_t* target, std::size_t targetPitch) const;
    // The same where no view pixel takes more than two surface pixels along
    // either axis (every enlargement): rows blended across, then down.
    Rect paintTwoTaps(const uint32_t* frame, std::size_t framePitch, gfx::FrameRect area,
                      uint32_t* target, std::size_t targetPitch) const;

    View view_;
    Axis columns_, rows_;
    bool twoTaps_ = false;
    mutable std::vector<uint32_t> across_;  // surface rows blended across, reused
};

}  // namespace platform

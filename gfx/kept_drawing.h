// A drawing kept as the pixels it leaves, for the parts of a screen that
// every key redraws unchanged: axes, captions, titles. The first time it
// is drawn; as long as the values it depends on stay the same, later
// redraws copy its pixels back, and the machine ends in the same state
// (colours, last point, pen, cursor, trace records) as the drawing left it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/machine.h"

namespace gfx {

// The drawing of one key value, as the machine captured it.
struct KeptPicture {
    // The rectangle (inclusive corners, on the surface) and its pixels, row by row.
    int left = 0, top = 0, right = -1, bottom = -1;
    std::vector<uint8_t> pixels;
    // The background the machine filled the rectangle with before the drawing.
    int background = 0;
    // The machine's drawing state before (what the drawing may have used)
    // and after it.
    DrawingState before, after;
    std::vector<TraceRecord> records;  // while tracing, what the drawing recorded
    bool traced = false;
    uint32_t fonts = 0;  // the font kit's registrations it was drawn with
    bool valid = false;
};

// A few kept pictures, one per key value, the oldest given up first. Key
// holds every value the drawing depends on and has ==.
template <class Key, std::size_t Pictures = 1>
class KeptDrawing {
public:
    // Fills the rectangle (inclusive corners) with `background` and draws
    // into it, or puts back what that did last time for the same key. The
    // drawing must draw only inside the rectangle and must not add pointer
    // areas, play tones, read keys or use the random numbers; one that does
    // is drawn every time and never kept. True if it was put back.
    bool draw(Machine& m, int left, int top, int right, int bottom, int background, const Key& key,
              const std::function<void()>& drawing) {
        for (Slot& slot : slots_)
            if (slot.key && *slot.key == key &&
                m.restore(slot.picture, left, top, right, bottom, background)) {
                slot.used = ++uses_;
                return true;
            }
        Slot& slot = oldestSlot();
        slot.key.reset();
        m.keep(slot.picture, left, top, right, bottom, background, drawing);
        if (slot.picture.valid) slot.key = key;
        slot.used = ++uses_;
        return false;
    }

    // Whether the drawing of key is kept (for tests).
    bool holds(const Key& key) const {
        for (const Slot& slot : slots_)
            if (slot.key && *slot.key == key) return true;
        return false;
    }

private:
    struct Slot {
        std::optional<Key> key;
        KeptPicture picture;
        uint64_t used = 0;
    };
    Slot& oldestSlot() {
        Slot* oldest = &slots_[0];
        for (Slot& slot : slots_)
            if (slot.used < oldest->used) oldest = &slot;
        return *oldest;
    }

    std::array<Slot, Pictures> slots_{};
    uint64_t uses_ = 0;
};

}  // namespace gfx

// A drawing kept as the pixels it leaves, for the parts of a screen that
// every key redraws unchanged: axes, captions, titles. The first time it
// is drawn; as long as the values it depends on stay the same, later
// redraws copy its pixels back, and the machine ends in the same state
// (colours, last point, pen, cursor) as the drawing left it. While the
// machine records a trace, every drawing is drawn, so that its texts are
// recorded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/machine.h"

namespace gfx {

// The drawing of one key value, as the machine captured it.
struct KeptPicture {
    // The rectangle (left, top, right, bottom, inclusive) and the background
    // the machine filled it with before the drawing; its pixels row by row.
    std::array<int, 5> area{};
    std::vector<uint8_t> pixels;
    // The machine's drawing state before (what the drawing may have used)
    // and after it.
    DrawingState before, after;
    uint32_t fonts = 0;  // the font kit's registrations it was drawn with
    // What it did to the texts of the screen, where they are collected.
    std::vector<DrawnTexts::Change> texts;
    bool valid = false;
};

// A few kept pictures, one per key value, the oldest given up first. Key
// holds every value the drawing depends on and has ==.
template <class Key, std::size_t Pictures = 1>
class KeptDrawing {
public:
    // Fills the rectangle (inclusive corners, left <= right, top <= bottom,
    // on the surface) with `background` and draws into it, or puts back
    // what that did last time for the same key. The drawing must draw only
    // inside the rectangle (its caller's tests compare a put-back frame
    // with one drawn anew, the whole surface) and must not play tones or
    // read keys; one that adds pointer areas or uses the random numbers is
    // drawn every time and never kept. True if it was put back.
    template <class Drawing>
    bool draw(Machine& m, int left, int top, int right, int bottom, int background, const Key& key,
              Drawing&& drawing) {
        // A picture of the key that cannot be put back (the machine is in
        // another state) is drawn anew in its own place.
        Slot* same = nullptr;
        for (Slot& slot : slots_)
            if (slot.key && *slot.key == key) same = &slot;
        if (same && m.restore(same->picture, left, top, right, bottom, background)) {
            same->used = ++uses_;
            return true;
        }
        Slot& slot = same ? *same : oldestSlot();
        slot.key.reset();
        m.keep(slot.picture, left, top, right, bottom, background, DrawingCall(drawing));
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

/*
 * Keeps the key rectangles in the order they were added and searches them from the back, so the
 * newest wins where several overlap. The generation rises only when the list really changes, not
 * for an ignored rectangle or a removal that hits nothing.
 */
#include "gfx/pointer_areas.h"

#include <algorithm>
#include <utility>

namespace gfx {

void PointerAreas::add(int x1, int y1, int x2, int y2, KeyPress key) {
    if (x2 < x1 || y2 < y1) return;
    areas_.push_back({x1, y1, x2, y2, key});
    ++generation_;
}

void PointerAreas::clear() {
    if (areas_.empty()) return;
    areas_.clear();
    ++generation_;
}

void PointerAreas::removeOverlapping(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // remove_if preserves the order of the areas it keeps, on which keyAt relies.
    const auto kept = std::remove_if(areas_.begin(), areas_.end(), [&](const PointerArea& a) {
        return a.overlaps(x1, y1, x2, y2);
    });
    if (kept == areas_.end()) return;
    areas_.erase(kept, areas_.end());
    ++generation_;
}

std::optional<KeyPress> PointerAreas::keyAt(int x, int y) const {
    // Reverse iterators: the browser build's library has no views::reverse.
    for (auto a = areas_.rbegin(); a != areas_.rend(); ++a)
        if (a->contains(x, y)) return a->key;
    return std::nullopt;
}

}  // namespace gfx

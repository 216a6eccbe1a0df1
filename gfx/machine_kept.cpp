// Kept drawings: capturing a drawing's pixels and state, and putting them back.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/kept_drawing.h"
#include "gfx/machine.h"

namespace gfx {

namespace {

struct Rectangle {
    int left, top, right, bottom;  // on the surface, left <= right, top <= bottom
};

// The part of the rectangle (corners in any order) on the surface; empty
// if it lies wholly off it.
std::optional<Rectangle> onSurface(int x1, int y1, int x2, int y2) {
    const Rectangle r{std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0),
                      std::min(std::max(x1, x2), kWidth - 1),
                      std::min(std::max(y1, y2), kHeight - 1)};
    if (r.left > r.right || r.top > r.bottom) return std::nullopt;
    return r;
}

// True if the surface outside the rectangle is still as `before` holds it.
// n bytes from `from` to `to`, in 16-byte pieces: a row of a rectangle is
// a few hundred bytes, too short for the string instructions a plain
// copy of unknown length becomes.
void copyRow(uint8_t* to, const uint8_t* from, std::size_t n) {
    if (n < 16) {
        std::memcpy(to, from, n);
        return;
    }
    for (std::size_t i = 0; i + 16 <= n; i += 16) std::memcpy(to + i, from + i, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
}

bool sameOutside(const Surface& surface, const std::vector<uint8_t>& before, const Rectangle& r) {
    const uint8_t* now = surface.pixels.data();
    const uint8_t* was = before.data();
    const std::size_t above = Surface::indexOf(0, r.top);
    const std::size_t below = Surface::indexOf(0, r.bottom + 1);
    if (std::memcmp(now, was, above) != 0) return false;
    if (std::memcmp(now + below, was + below, surface.pixels.size() - below) != 0) return false;
    const auto width = static_cast<std::size_t>(r.right - r.left + 1);
    for (int y = r.top; y <= r.bottom; ++y) {
        const std::size_t row = Surface::indexOf(0, y), left = Surface::indexOf(r.left, y);
        if (std::memcmp(now + row, was + row, left - row) != 0) return false;
        const std::size_t after = left + width, end = Surface::indexOf(0, y + 1);
        if (std::memcmp(now + after, was + after, end - after) != 0) return false;
    }
    return true;
}

}  // namespace

DrawingState Machine::drawingState() const {
    return {.foreground = foreground_,
            .lastX = lastX_,
            .lastY = lastY_,
            .penColour = penColour_,
            .penAngle = penAngle_,
            .row = row_,
            .col = col_,
            .palette = surface_.palette.reg};
}

void Machine::keep(KeptPicture& picture, int left, int top, int right, int bottom, int background,
                   const std::function<void()>& drawing) {
    picture.valid = false;
    line(left, top, right, bottom, background, LineKind::FilledBox);
    const std::optional<Rectangle> r = onSurface(left, top, right, bottom);
    if (!r) {
        drawing();
        return;
    }
    keptOutside_.assign(surface_.pixels.begin(), surface_.pixels.end());
    const DrawingState before = drawingState();
    const uint32_t areas = areas_.generation(), seed = seed_;

    std::vector<TraceRecord> records;
    std::vector<TraceRecord>* const enclosing = keptRecords_;
    keptRecords_ = &records;
    drawing();
    keptRecords_ = enclosing;
    if (enclosing != nullptr) enclosing->insert(enclosing->end(), records.begin(), records.end());

    if (areas_.generation() != areas || seed_ != seed || !sameOutside(surface_, keptOutside_, *r))
        return;
    picture.left = r->left;
    picture.top = r->top;
    picture.right = r->right;
    picture.bottom = r->bottom;
    const auto width = static_cast<std::size_t>(r->right - r->left + 1);
    picture.pixels.resize(width * static_cast<std::size_t>(r->bottom - r->top + 1));
    for (int y = r->top; y <= r->bottom; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y - r->top) * width,
                    surface_.pixels.data() + Surface::indexOf(r->left, y), width);
    picture.background = background;
    picture.before = before;
    picture.after = drawingState();
    picture.records = std::move(records);
    picture.traced = tracing_;
    picture.fonts = kit_.generation();
    picture.valid = true;
}

bool Machine::restore(const KeptPicture& picture, int left, int top, int right, int bottom,
                      int background) {
    const std::optional<Rectangle> r = onSurface(left, top, right, bottom);
    if (!picture.valid || !r || r->left != picture.left || r->top != picture.top ||
        r->right != picture.right || r->bottom != picture.bottom ||
        picture.background != background || picture.traced != tracing_ ||
        picture.fonts != kit_.generation())
        return false;
    // What the fill does besides its pixels.
    areas_.removeOverlapping(left, top, right, bottom);
    lastX_ = right;
    lastY_ = bottom;
    if (drawingState() != picture.before) return false;

    const auto width = static_cast<std::size_t>(r->right - r->left + 1);
    for (int y = r->top; y <= r->bottom; ++y)
        copyRow(surface_.pixels.data() + Surface::indexOf(r->left, y),
                picture.pixels.data() + static_cast<std::size_t>(y - r->top) * width, width);
    const DrawingState& s = picture.after;
    foreground_ = s.foreground;
    lastX_ = s.lastX;
    lastY_ = s.lastY;
    penColour_ = s.penColour;
    penAngle_ = s.penAngle;
    row_ = s.row;
    col_ = s.col;
    surface_.palette.reg = s.palette;
    for (const TraceRecord& record : picture.records) this->record(record);
    presentIfDue();
    return true;
}

}  // namespace gfx
